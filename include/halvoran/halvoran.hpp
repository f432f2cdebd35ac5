// Everything the library offers, in one include.
#pragma once

#include <halvoran/platform/class_identity.hpp>
#include <halvoran/platform/command.hpp>
#include <halvoran/platform/connection.hpp>
#include <halvoran/platform/connection_string.hpp>
#include <halvoran/platform/currency.hpp>
#include <halvoran/platform/date.hpp>
#include <halvoran/platform/error.hpp>
#include <halvoran/platform/error_numbers.hpp>
#include <halvoran/platform/field.hpp>
#include <halvoran/platform/object.hpp>
#include <halvoran/platform/parameter.hpp>
#include <halvoran/platform/provider.hpp>
#include <halvoran/platform/result_set.hpp>
#include <halvoran/platform/variant.hpp>

#include <halvoran/frame/hospital.hpp>
#include <halvoran/frame/numbered.hpp>
#include <halvoran/frame/signatory.hpp>

#include <halvoran/parties/claim_user.hpp>
#include <halvoran/parties/employer.hpp>
#include <halvoran/parties/member.hpp>
#include <halvoran/parties/post_user.hpp>
#include <halvoran/parties/recorded_user.hpp>
#include <halvoran/parties/trans_user.hpp>
#include <halvoran/parties/user.hpp>

#include <halvoran/charges/actual.hpp>
#include <halvoran/charges/charges.hpp>
#include <halvoran/charges/claim.hpp>
#include <halvoran/charges/computations.hpp>

#include <halvoran/clinical/anesthesiologist.hpp>
#include <halvoran/clinical/diag.hpp>
#include <halvoran/clinical/diagnosis.hpp>
#include <halvoran/clinical/doc.hpp>
#include <halvoran/clinical/doc_anesthesiologist.hpp>
#include <halvoran/clinical/doc_surgeon.hpp>
#include <halvoran/clinical/doctors.hpp>
#include <halvoran/clinical/final_diagnosis.hpp>
#include <halvoran/clinical/keyed_collection.hpp>
#include <halvoran/clinical/physician.hpp>
#include <halvoran/clinical/surgeon.hpp>

#include <halvoran/payments/item_payment.hpp>
#include <halvoran/payments/payment.hpp>
#include <halvoran/payments/payments.hpp>

#include <halvoran/claim/cls_halvoran.hpp>
#include <halvoran/claim/create_object.hpp>
