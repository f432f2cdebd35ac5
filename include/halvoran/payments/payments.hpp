// The payments received for one admission: loaded from the claims database with their sum,
// recorded and corrected by official receipt.
#pragma once

#include <memory>
#include <string>

#include <halvoran/frame/numbered.hpp>
#include <halvoran/payments/item_payment.hpp>
#include <halvoran/platform/date.hpp>

namespace halvoran {

class Payments : public Numbered {
public:
    const char* className() const override { return "Payments"; }

    // The sum of the payments of the last Search.
    void setTotalPayments(double v) { totalPayments_ = v; }
    double TotalPayments() const { return totalPayments_; }

    // Changes the admission's payment recorded under strOldORNumber; the user is recorded.
    void EditPayment(const std::string& strIdNum, double dblAmount, const Date& datDatePaid,
                     const std::string& strORNumber, const std::string& strOldORNumber,
                     const std::string& strUserID);
    // Records a payment for the admission; the user is recorded.
    void InsertPayment(const std::string& strIdNum, double dblAmount, const Date& datDatePaid,
                       const std::string& strORNumber, const std::string& strUserID);

    // The held collection; a new empty one when none is held.
    std::shared_ptr<halvoran::ItemPayment> ItemPayment();
    void setItemPayment(std::shared_ptr<halvoran::ItemPayment> v);

    // Replaces the items with the admission's payments and sums them; yes when any was found.
    bool Search(const std::string& strIdNum);

private:
    double totalPayments_ = 0;
    std::shared_ptr<halvoran::ItemPayment> itemPayment_;
};

}  // namespace halvoran
