#!/usr/bin/env python3
"""How often --check gives a right hint for the slips a bookkeeper makes.

Generates reconciliations that balance to the cent, plants one error of a kind in each, writes
each as a data file, runs PROGRAM --check FILE --json on it and counts, kind by kind, the files
whose output holds a right hint: a way that names the item the error is in and mends it, or, for
an item left out of the worksheets altogether, the lines of what to look for with the side that
is higher and the amount. Prints a Markdown table.

    bench/planted_errors.py PROGRAM [--per-kind N] [--seed S] [--keep DIRECTORY] [--jobs N]
"""

import argparse
import concurrent.futures
import json
import os
import random
import re
import subprocess
import sys
import tempfile
import time

MOST_DEPOSITS = 4
MOST_OUTSTANDING = 42
MOST_ADDITIONS = 6
MOST_DEDUCTIONS = 6
MOST_CENTS = 99_999_999


class Reconciliation:
    """Amounts in cents. Each item is (text, cents)."""

    def __init__(self, rng, deposits, checks, additions, deductions):
        self.deposits = [(f"{rng.randint(1, 12):02}/{rng.randint(1, 28):02}", cents(rng, 5_000, 200_000))
                         for _ in range(deposits)]
        first_check = rng.randint(1000, 8000)
        self.checks = [(str(first_check + n), cents(rng, 500, 90_000)) for n in range(checks)]
        self.additions = [(rng.choice(["Interest", "Transfer in", "Refund"]), cents(rng, 10, 20_000))
                          for _ in range(additions)]
        self.deductions = [(rng.choice(["Service charge", "Returned check", "Printed checks", "Fee"]),
                            cents(rng, 100, 20_000)) for _ in range(deductions)]
        outstanding = sum(amount for _, amount in self.checks)
        deposited = sum(amount for _, amount in self.deposits)
        # Large enough that both adjusted balances are above zero before the error.
        self.statement = outstanding + rng.randint(20_000, 800_000)
        bank = self.statement + deposited - outstanding
        self.checkbook = bank - sum(a for _, a in self.additions) + sum(a for _, a in self.deductions)

    def bank_minus_checkbook(self):
        bank = self.statement + sum(a for _, a in self.deposits) - sum(a for _, a in self.checks)
        checkbook = self.checkbook + sum(a for _, a in self.additions) - sum(a for _, a in self.deductions)
        return bank - checkbook

    def data_file(self):
        slots = {1: ("", self.statement), 51: ("", self.checkbook)}
        for first, items in ((2, self.deposits), (7, self.checks), (52, self.additions), (58, self.deductions)):
            for at, item in enumerate(items):
                slots[first + at] = item
        slots[6] = ("", sum(a for _, a in self.deposits))
        slots[50] = ("", sum(a for _, a in self.checks))
        slots[64] = ("", self.checkbook + sum(a for _, a in self.additions) - sum(a for _, a in self.deductions))
        text = '"KIF"\r\n"03/31/2026"\r\n"Planted error"\r\n'

        def field(slot):
            item_text, amount = slots.get(slot, ("", 0))
            return f'"{item_text}",{dollars(amount)}'

        for slot in range(1, 64, 2):
            text += field(slot) + "," + field(slot + 1) + "\r\n"
        return text


def cents(rng, least, most):
    # Many amounts are round, as checks and charges are: they make a way that is no mend, an item
    # that merely equals the difference, as likely as in a real month.
    amount = rng.randint(least, most)
    kind = rng.random()
    if kind < 0.15:
        amount -= amount % 500
    elif kind < 0.45:
        amount -= amount % 100
    return max(amount, least)


def dollars(amount):
    sign = "-" if amount < 0 else ""
    return f"{sign}{abs(amount) // 100}.{abs(amount) % 100:02}"


def shown(amount):
    return "$ " + dollars(amount)


# What a right hint is: a way that names these items (side, worksheet numbers) and, where the
# amount was mistyped, the amount it would hold; or the lines of what to look for.
class Expected:
    def __init__(self, kind, side=None, numbers=(), amount=None, alternatives=(), look_for=None):
        self.kind = kind  # "left out", "opposite", "amount", "pair", "look for"
        self.side = side
        self.numbers = [tuple(numbers)] + [tuple(a) for a in alternatives]
        self.amount = amount
        self.look_for = look_for


def bank_number(section, index):
    return index + (2 if section == "deposits" else 6)


def checkbook_number(section, index):
    return index + (2 if section == "additions" else 8)


def adjacent_swaps(amount):
    digits = str(amount)
    swaps = []
    for at in range(len(digits) - 1):
        # A 0 swapped to the front is no slip of typing: the amount typed would have no such digit.
        if digits[at] != digits[at + 1] and not (at == 0 and digits[1] == "0"):
            swapped = digits[:at] + digits[at + 1] + digits[at] + digits[at + 2:]
            swaps.append(int(swapped))
    return swaps


def slides(amount):
    slid = [amount * f for f in (10, 100) if amount * f <= MOST_CENTS]
    slid += [amount // d for d in (10, 100) if amount % d == 0]
    return slid


def look_for(account):
    difference = account.bank_minus_checkbook()
    missing = f"Look for {shown(abs(difference))} missing: "
    if difference > 0:
        return missing + "a check not yet on the statement,"
    return missing + "a deposit not yet on the statement,"


def plant(kind, rng):
    """A reconciliation with one error of the kind, and what a right hint for it is."""
    while True:
        account = Reconciliation(rng, rng.randint(1, 2), rng.randint(3, 30), rng.randint(0, 2), rng.randint(1, 3))
        planted = PLANTERS[kind](account, rng)
        if planted is not None:
            return account, planted


def missing_check(account, rng):
    account.checks.pop(rng.randrange(len(account.checks)))
    return Expected("look for", look_for=look_for(account))


def missing_deposit(account, rng):
    account.deposits.pop(rng.randrange(len(account.deposits)))
    return Expected("look for", look_for=look_for(account))


def unrecorded_charge(account, rng):
    account.deductions.pop(rng.randrange(len(account.deductions)))
    return Expected("look for", look_for=look_for(account))


def unrecorded_credit(account, rng):
    # A credit on the statement (interest, a transfer in) never added to the checkbook.
    account.statement += cents(rng, 10, 20_000)
    return Expected("look for", look_for=look_for(account))


def mistyped(section_items, side, number_of, section, rng, slips):
    index = rng.randrange(len(section_items))
    text, amount = section_items[index]
    choices = [other for other in slips(amount) if other != amount and 0 < other <= MOST_CENTS]
    if not choices:
        return None
    section_items[index] = (text, rng.choice(choices))
    return Expected("amount", side, [number_of(section, index)], amount=amount)


def transposed_check(account, rng):
    return mistyped(account.checks, "bank", bank_number, "checks", rng, adjacent_swaps)


def transposed_deduction(account, rng):
    return mistyped(account.deductions, "checkbook", checkbook_number, "deductions", rng, adjacent_swaps)


def slid_check(account, rng):
    return mistyped(account.checks, "bank", bank_number, "checks", rng, slides)


def slid_addition(account, rng):
    if not account.additions:
        return None
    return mistyped(account.additions, "checkbook", checkbook_number, "additions", rng, slides)


def deduction_as_addition(account, rng):
    if len(account.additions) >= MOST_ADDITIONS:
        return None
    account.additions.append(account.deductions.pop(rng.randrange(len(account.deductions))))
    return Expected("opposite", "checkbook", [checkbook_number("additions", len(account.additions) - 1)])


def deposit_as_check(account, rng):
    if len(account.checks) >= MOST_OUTSTANDING:
        return None
    account.checks.append(account.deposits.pop(rng.randrange(len(account.deposits))))
    return Expected("opposite", "bank", [bank_number("checks", len(account.checks) - 1)])


def cleared_check_listed(account, rng):
    # Cleared: the statement balance already holds it, yet it is listed as outstanding.
    at = rng.randrange(len(account.checks) + 1)
    account.checks.insert(at, (str(rng.randint(100, 999)), cents(rng, 500, 90_000)))
    return Expected("left out", "bank", [bank_number("checks", at)])


def two_listed(section, most, label, low, high):
    """Two items the bank already counted, listed as not yet on the statement."""

    def plant(account, rng):
        items = getattr(account, section)
        if len(items) + 2 > most:
            return None
        for _ in range(2):
            items.insert(rng.randrange(len(items) + 1), (label, cents(rng, low, high)))
        listed = [bank_number(section, i) for i, (text, _) in enumerate(items) if text == label]
        return Expected("pair", "bank", listed)

    return plant


def deduction_entered_twice(account, rng):
    if len(account.deductions) >= MOST_DEDUCTIONS:
        return None
    index = rng.randrange(len(account.deductions))
    account.deductions.insert(index + 1, account.deductions[index])
    return Expected("left out", "checkbook", [checkbook_number("deductions", index)],
                    alternatives=[[checkbook_number("deductions", index + 1)]])


PLANTERS = {
    "A check not listed as outstanding": missing_check,
    "A deposit not listed as not credited": missing_deposit,
    "A charge on the statement not deducted": unrecorded_charge,
    "A credit on the statement not added": unrecorded_credit,
    "A check's digits swapped": transposed_check,
    "A deduction's digits swapped": transposed_deduction,
    "A check's decimal point slid": slid_check,
    "An addition's decimal point slid": slid_addition,
    "A deduction typed as an addition": deduction_as_addition,
    "A deposit typed as a check": deposit_as_check,
    "A cleared check still listed": cleared_check_listed,
    "Two cleared checks still listed": two_listed("checks", MOST_OUTSTANDING, "cleared", 500, 90_000),
    "Two credited deposits still listed": two_listed("deposits", MOST_DEPOSITS, "credited", 5_000, 200_000),
    "A deduction entered twice": deduction_entered_twice,
}

ITEM = r"(?P<side>bank|checkbook) item (?P<number>\d+)"
WAYS = [
    ("left out", re.compile(r"^Without " + ITEM + r" \(.*\) it would balance\.$")),
    ("opposite", re.compile(r"^With " + ITEM + r" \(.*\) as (a deposit|an outstanding check|an addition|a deduction)")),
    ("amount", re.compile(r"^With " + ITEM + r"(?: \([^)]*\))? as \$ (?P<amount>-?[\d.]+), not ")),
    ("pair", re.compile(r"^Without (?P<side>bank|checkbook) items (?P<number>\d+)(?: \([^)]*\))? and "
                        r"(?P<second>\d+)(?: \([^)]*\))? it would balance\.$")),
]


def parsed_way(sentence):
    for kind, pattern in WAYS:
        match = pattern.match(sentence)
        if match:
            numbers = [int(match["number"])] + ([int(match["second"])] if kind == "pair" else [])
            amount = match.groupdict().get("amount")
            return kind, match["side"], tuple(numbers), amount
    return None


def right_way(sentence, expected):
    way = parsed_way(sentence)
    if way is None:
        return False
    kind, side, numbers, amount = way
    if kind != expected.kind or side != expected.side or numbers not in expected.numbers:
        return False
    return expected.kind != "amount" or amount == dollars(expected.amount)


def right_hint(said, expected, first_only=False):
    """Whether the hints hold a right one; with first_only, whether the first is right."""
    if expected.kind == "look for":
        lines = said.get("lookFor") or []
        return bool(lines) and lines[0] == expected.look_for
    ways = said.get("waysToBalance", [])
    return any(right_way(sentence, expected) for sentence in (ways[:1] if first_only else ways))


def check(program, path):
    started = time.perf_counter()
    run = subprocess.run([program, "--check", path, "--json"], capture_output=True, cwd=os.path.dirname(path),
                         check=False)
    elapsed = time.perf_counter() - started
    if run.returncode not in (0, 3):
        sys.exit(f"{program} --check {path} --json ended with {run.returncode}: {run.stderr.decode()}")
    return json.loads(run.stdout), elapsed


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("program")
    parser.add_argument("--per-kind", type=int, default=250)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--keep", help="write the data files here and keep them")
    parser.add_argument("--jobs", type=int, default=os.cpu_count(), help="runs at once (1 to time them)")
    arguments = parser.parse_args()

    rng = random.Random(arguments.seed)
    directory = arguments.keep or tempfile.mkdtemp(prefix="planted-errors-")
    os.makedirs(directory, exist_ok=True)
    files = []
    for kind_number, kind in enumerate(PLANTERS):
        for n in range(arguments.per_kind):
            account, expected = plant(kind, rng)
            path = os.path.join(directory, f"kind{kind_number:02}-{n:04}.kif")
            with open(path, "w", newline="", encoding="ascii") as file:
                file.write(account.data_file())
            files.append((kind, path, expected))

    with concurrent.futures.ThreadPoolExecutor(max_workers=arguments.jobs) as pool:
        results = list(pool.map(lambda entry: check(arguments.program, entry[1]), files))

    table = {kind: [0, 0, 0, 0] for kind in PLANTERS}  # files, no verdict, right hint, first right
    times = []
    for (kind, _, expected), (said, elapsed) in zip(files, results):
        row = table[kind]
        row[0] += 1
        row[1] += said["verdict"] == "none"
        row[2] += right_hint(said, expected)
        row[3] += right_hint(said, expected, first_only=True)
        times.append(elapsed)

    def share(count, of):
        return f"{count} ({100 * count / of:.0f} %)"

    print("| Planted error | Files | No verdict | A right hint | The first hint right |")
    print("|---|---:|---:|---:|---:|")
    totals = [0, 0, 0, 0]
    for kind, row in table.items():
        totals = [t + r for t, r in zip(totals, row)]
        print(f"| {kind} | {row[0]} | {row[1]} | {share(row[2], row[0])} | {share(row[3], row[0])} |")
    print(f"| All | {totals[0]} | {totals[1]} | {share(totals[2], totals[0])} | {share(totals[3], totals[0])} |")
    times.sort()
    print()
    print(f"Median time of a --check run: {1000 * times[len(times) // 2]:.1f} ms ({len(times)} runs).")
    if not arguments.keep:
        for _, path, _ in files:
            os.remove(path)
        os.rmdir(directory)


if __name__ == "__main__":
    main()
