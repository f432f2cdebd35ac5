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

#include <halvoran/claim/cls_halvoran.hpp>
#include <halvoran/claim/create_object.hpp>
