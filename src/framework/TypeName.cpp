/*
 * Shortens a runtime type name for use in messages.
 */
#include "framework/TypeName.h"

#include <boost/core/demangle.hpp>

namespace holdout {

std::string TypeName(const std::type_info& type) {
    const std::string full = boost::core::demangle(type.name());
    // Searching back from the first '<' skips scopes inside template arguments: a::B<c::D> gives
    // B<c::D>.
    const std::size_t scope = full.rfind("::", full.find('<'));
    return scope == std::string::npos ? full : full.substr(scope + 2);
}

} // namespace holdout
