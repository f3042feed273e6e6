#pragma once

#include <string>
#include <utility>

namespace engine {

// What a function that can refuse returns: none when it went through, else
// the one line a user reads, saying what was wrong and where:
//
//   if (Refusal refusal = JsonFile::read(file, document)) return refusal;
//
// It reads true when something was refused; the reason is never empty (an
// empty one reads as none). Nobody drops one unread: a caller with a reason
// not to look says why, beside a cast to void.
class [[nodiscard]] Refusal {
public:
    static Refusal none() { return Refusal(); }
    explicit Refusal(std::string reason) : reason_(std::move(reason)) {}

    explicit operator bool() const { return !reason_.empty(); }
    // Empty when nothing was refused.
    const std::string& reason() const { return reason_; }

private:
    Refusal() = default;

    std::string reason_;
};

} // namespace engine
