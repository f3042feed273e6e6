#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace engine {

// One instance per type of the kit's and services' process-wide helpers
// (advertising, touch input, ...), owned by the engine and made on first use.
class Services {
public:
    template <class T> T& get() {
        std::shared_ptr<void>& slot = services_[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
};

} // namespace engine
