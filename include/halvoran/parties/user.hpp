// The three users the claims database records for one admission's claim: who claimed,
// posted and transmitted it.
#pragma once

#include <memory>
#include <string>

#include <halvoran/frame/numbered.hpp>
#include <halvoran/parties/claim_user.hpp>
#include <halvoran/parties/post_user.hpp>
#include <halvoran/parties/trans_user.hpp>

namespace halvoran {

class User : public Numbered {
public:
    // Takes its instance number, then creates ClaimUser, PostUser and TransUser.
    User();
    // Releases TransUser, PostUser, then ClaimUser.
    ~User() override;
    User(const User&) = delete;
    User& operator=(const User&) = delete;

    const char* className() const override { return "User"; }

    // Loads the users of this admission's claim; true when the database returned a row.
    // Never raises: a failure ends the search with the result it holds.
    bool Search(const std::string& strIdNum);

    std::shared_ptr<halvoran::TransUser> TransUser() const;
    void setTransUser(std::shared_ptr<halvoran::TransUser> v);
    std::shared_ptr<halvoran::PostUser> PostUser() const;
    void setPostUser(std::shared_ptr<halvoran::PostUser> v);
    std::shared_ptr<halvoran::ClaimUser> ClaimUser() const;
    void setClaimUser(std::shared_ptr<halvoran::ClaimUser> v);

private:
    std::shared_ptr<halvoran::ClaimUser> claimUser_;
    std::shared_ptr<halvoran::PostUser> postUser_;
    std::shared_ptr<halvoran::TransUser> transUser_;
};

}  // namespace halvoran
