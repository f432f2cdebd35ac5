// A named parameter of a procedure command.
#pragma once

#include <cstdint>
#include <string>

namespace halvoran::db {

// Carries one named text value, with its declared type, direction and size, to a procedure
// command. setValue is the one setter, and the length is not compared with the size until
// Command::Execute.
enum class DataType { VarChar = 200 };
enum class ParameterDirection { Input = 1 };

class Parameter {
public:
    // A four-character value with size 3 is accepted here and fails later, at Execute, with
    // errc::ParameterTooLong.
    Parameter(std::string name, DataType type, ParameterDirection direction, int32_t size,
              std::string value)
        : name_(std::move(name)),
          type_(type),
          direction_(direction),
          size_(size),
          value_(std::move(value)) {}

    const std::string& name() const { return name_; }
    DataType type() const { return type_; }
    ParameterDirection direction() const { return direction_; }
    int32_t size() const { return size_; }  // in characters
    const std::string& value() const { return value_; }
    // A reference taken earlier from value() sees the new text.
    void setValue(std::string value) { value_ = std::move(value); }

private:
    std::string name_;
    DataType type_;
    ParameterDirection direction_;
    int32_t size_;
    std::string value_;
};

}  // namespace halvoran::db
