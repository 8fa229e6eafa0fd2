#include "session/Ausnahme.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <typeinfo>

namespace {

/// The readable name of a type ("std::runtime_error").
QString typName(const std::type_info& typ)
{
    int status = 0;
    char* lesbar = abi::__cxa_demangle(typ.name(), nullptr, nullptr, &status);
    const QString name = QString::fromUtf8(status == 0 && lesbar ? lesbar : typ.name());
    std::free(lesbar);
    return name;
}

} // namespace

extern "C" bool VelmoraFangeAusnahme(void (*block)(void* kontext), void* kontext,
                                     std::unique_ptr<AusnahmeFehler>* fehler)
{
    try {
        block(kontext);
        return true;
    } catch (const std::exception& ausnahme) {
        if (fehler) {
            const QString name = typName(typeid(ausnahme));
            const QString grund = QString::fromUtf8(ausnahme.what());
            *fehler = std::make_unique<AusnahmeFehler>(grund.isEmpty() ? name : grund, name);
        }
        return false;
    }
}

bool fangeAusnahme(const std::function<void()>& block, std::unique_ptr<AusnahmeFehler>* fehler)
{
    return VelmoraFangeAusnahme([](void* kontext) { (*static_cast<const std::function<void()>*>(kontext))(); },
                                const_cast<std::function<void()>*>(&block), fehler);
}
