#include "desk/device_context.h"

namespace desk {

ContextId DeviceContexts::open(DeviceContext dc)
{
    ContextId id = nextId_++;
    contexts_[id] = std::move(dc);
    return id;
}

DeviceContext* DeviceContexts::find(ContextId id)
{
    auto it = contexts_.find(id);
    return it == contexts_.end() ? nullptr : &it->second;
}

void DeviceContexts::close(ContextId id)
{
    contexts_.erase(id);
}

} // namespace desk
