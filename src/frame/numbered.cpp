/*
 * Default construction draws an instance number from the constructing thread's counter.
 */
#include <halvoran/frame/numbered.hpp>

#include "frame/class_id_generator.hpp"

namespace halvoran {

Numbered::Numbered() : classId_(modClassIDGenerator::NextClassID()) {}

}  // namespace halvoran
