#pragma once

#include <string>
#include <typeinfo>

namespace holdout {

/// A class's name without its namespaces, for messages and object names.
std::string TypeName(const std::type_info& type);

} // namespace holdout
