// The progress of a batch: a bar on a terminal, plain lines otherwise (none for --json).
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>

namespace cli {

class Progress {
public:
    // The bar goes on `terminal` when it is one; the plain lines on `lines`.
    Progress(std::ostream& lines, std::ostream& terminal, bool isTerminal, bool json,
             std::size_t total);

    // One admission done: its outcome ("posted", or the failure's text).
    void step(const std::string& admission, bool done, const std::string& outcome);
    // Ends the bar's line.
    void finish();

private:
    void bar(const std::string& admission);

    std::ostream& lines_;
    std::ostream& terminal_;
    bool isTerminal_, json_;
    std::size_t total_, count_ = 0;
};

// Whether standard error is a terminal.
bool standardErrorIsTerminal();

}  // namespace cli
