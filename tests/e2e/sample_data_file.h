#pragma once

#include <string>

namespace e2e {

// The account name "José Müller" as the program holds it, in code page 437.
inline constexpr const char* AccentedAccountName = "Jos\x82 M\x81ller";

// A data file in balance: statement 1000.00, one deposit of 200.00 and one check of 150.00 on
// the bank side, a checkbook balance of 1050.00; both adjusted balances are 1050.00.
inline std::string sampleDataFile(const std::string& accountName = "Pat Example")
{
    std::string text = "\"KIF\"\r\n\"03/31/2026\"\r\n\"" + accountName + "\"\r\n";
    for (int slot = 1; slot < 64; slot += 2) {
        auto field = [](int s) -> std::string {
            switch (s) {
            case 1:
                return "\"\",1000";
            case 2:
                return "\"Payroll\",200";
            case 6:
                return "\"\",200";
            case 7:
                return "\"1041\",150";
            case 50:
                return "\"\",150";
            case 51:
            case 64:
                return "\"\",1050";
            default:
                return "\"\",0";
            }
        };
        text += field(slot) + "," + field(slot + 1) + "\r\n";
    }
    return text;
}

} // namespace e2e
