#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

// Sets an environment variable for the life of the object, then puts back what it was (unset
// when it was not set).
class EnvironmentSetting {
public:
    EnvironmentSetting(std::string name, const std::string& value) : name_(std::move(name))
    {
        if (const char* current = std::getenv(name_.c_str()))
            previous_ = current;
        ::setenv(name_.c_str(), value.c_str(), 1);
    }
    ~EnvironmentSetting()
    {
        if (previous_)
            ::setenv(name_.c_str(), previous_->c_str(), 1);
        else
            ::unsetenv(name_.c_str());
    }
    EnvironmentSetting(const EnvironmentSetting&) = delete;
    EnvironmentSetting& operator=(const EnvironmentSetting&) = delete;

private:
    std::string name_;
    std::optional<std::string> previous_;
};
