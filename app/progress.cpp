/*
 * Shows a batch's progress as one terminal line redrawn in place, or as a numbered line per step;
 * without a terminal and with json set, steps are only counted. finish belongs after the last
 * step.
 */
#include "progress.hpp"

#include <unistd.h>

#include <ostream>

namespace cli {

Progress::Progress(std::ostream& lines, std::ostream& terminal, bool isTerminal, bool json,
                   std::size_t total)
    : lines_(lines), terminal_(terminal), isTerminal_(isTerminal), json_(json), total_(total) {
    if (isTerminal_ && total_ > 0) bar("");
}

void Progress::step(const std::string& admission, bool done, const std::string& outcome) {
    ++count_;
    if (isTerminal_) {
        bar(admission);
    } else if (!json_) {
        lines_ << "[" << count_ << "/" << total_ << "] " << admission << " "
               << (done ? outcome : "failed: " + outcome) << '\n';
    }
}

void Progress::finish() {
    if (isTerminal_ && total_ > 0) terminal_ << '\n' << std::flush;
}

void Progress::bar(const std::string& admission) {
    constexpr std::size_t width = 30;
    // 7 of 20 gives 7 * 30 / 20 = 10 marks and 20 dots. count_ must not exceed total_, or width -
    // filled wraps.
    const std::size_t filled = total_ == 0 ? width : count_ * width / total_;
    terminal_ << "\r\033[K[" << std::string(filled, '#') << std::string(width - filled, '.') << "] "
              << count_ << "/" << total_ << (admission.empty() ? "" : "  " + admission)
              << std::flush;
}

bool standardErrorIsTerminal() {
    return ::isatty(STDERR_FILENO) == 1;
}

}  // namespace cli
