/*
 * Builds readable dotted type names from demangled C++ names and cuts them down to their last
 * segment.
 */
#include "platform/core/Type.h"

#include <cxxabi.h>

#include <cstdlib>

namespace Platform {

std::string DottedName(const std::type_info& info) {
    int status = 0;
    char* raw = abi::__cxa_demangle(info.name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && raw) ? raw : info.name();
    // The demangler allocates with malloc; free accepts null after a failure.
    std::free(raw);
    std::string out;
    out.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            out += '.';
            ++i;
        } else {
            out += name[i];
        }
    }
    return out;
}

std::string Type::Name() const {
    std::string name = _fullName;
    // Arguments go first, since their dots would mislead the next search: "A.List<B.C>" gives
    // "List".
    if (auto lt = name.find('<'); lt != std::string::npos) name.resize(lt);
    if (auto dot = name.find_last_of(".+"); dot != std::string::npos) name = name.substr(dot + 1);
    return name;
}

}  // namespace Platform
