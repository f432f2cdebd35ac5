/*
 * Loads a person's payments into a list with a running total, and sends inserted or edited
 * payments to the database. `Search` empties the list, reads one record set and fills both the
 * list and `totalPayments_`; the two write methods change neither, so a caller must search again
 * to see a write. Each method runs its body inside a `frame` wrapper that is given the method's
 * name.
 */
#include <halvoran/payments/payments.hpp>

#include "clinical/load_rule.hpp"
#include "frame/call_text.hpp"
#include "frame/error_styles.hpp"
#include "frame/mod_halvoran.hpp"

namespace halvoran {

std::shared_ptr<ItemPayment> Payments::ItemPayment() {
    return frame::renumbering(frame::propertyGet("Payments", "ItemPayment"), [&] {
        // Created on first use. The type needs its `halvoran::` prefix because inside this class
        // `ItemPayment` names the member function.
        if (!itemPayment_) itemPayment_ = std::make_shared<halvoran::ItemPayment>();
        return itemPayment_;
    });
}

void Payments::setItemPayment(std::shared_ptr<halvoran::ItemPayment> v) {
    // Setting a null pointer is allowed: the next read of the property then creates a new list.
    frame::renumbering(frame::propertySet("Payments", "ItemPayment"),
                       [&] { itemPayment_ = std::move(v); });
}

bool Payments::Search(const std::string& strIdNum) {
    return frame::renumbering(frame::method("Payments", "Search"), [&] {
        // Runs before the query, so a repeated search does not add its rows to those of the last
        // one.
        clinical::emptyFromLast([&] { return ItemPayment(); });
        bool found = false;
        auto rs = modHalvoran::openRead(frame::CallText("Halvo_PaymentInfo").arg(strIdNum));
        if (rs->RecordCount() > 0) {
            clinical::RowCounter row("ItemPayment");
            // The sum is kept exact and stored as a double after every row.
            Currency total;
            totalPayments_ = 0;
            for (; !rs->atEnd(); rs->MoveNext()) {
                const int16_t n = row.next();
                const Currency amount = rs->field("Amount").toCurrency();
                const Date datePaid = rs->field("DatePaid").toDate();
                const std::string orNumber = rs->field("ORNumber").toText();
                ItemPayment()->Add(n, amount, datePaid, orNumber);
                total += rs->field("Amount").toCurrency();
                // Updated per row, so if a later row throws, the total still covers the rows
                // summed before it.
                totalPayments_ = total.toDouble();
            }
            found = true;
        } else {
            // Without this, a search with no rows would keep the total of the previous search.
            totalPayments_ = 0;
        }
        rs->Close();
        return found;
    });
}

void Payments::InsertPayment(const std::string& strIdNum, double dblAmount, const Date& datDatePaid,
                             const std::string& strORNumber, const std::string& strUserID) {
    frame::relabelling("Payments.InsertPayment", [&] {
        // Arguments are positional: their order here is the order the procedure receives.
        modHalvoran::executeWrite(frame::CallText("Halvo_InsertPayment")
                                      .arg(strIdNum)
                                      .arg(text::generalDecimal(dblAmount))
                                      .arg(datDatePaid.shortText())
                                      .arg(strORNumber)
                                      .arg(strUserID));
    });
}

void Payments::EditPayment(const std::string& strIdNum, double dblAmount, const Date& datDatePaid,
                           const std::string& strORNumber, const std::string& strOldORNumber,
                           const std::string& strUserID) {
    frame::relabelling("Payments.EditPayment", [&] {
        // The old OR number goes after the new one and before the user.
        modHalvoran::executeWrite(frame::CallText("Halvo_EditPayment")
                                      .arg(strIdNum)
                                      .arg(text::generalDecimal(dblAmount))
                                      .arg(datDatePaid.shortText())
                                      .arg(strORNumber)
                                      .arg(strOldORNumber)
                                      .arg(strUserID));
    });
}

}  // namespace halvoran
