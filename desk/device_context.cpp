/*
 * Hands out numbered drawing contexts and remembers the last one found, so repeated lookups skip
 * the map.
 */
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
    if (id == lastId_ && id != 0)
        return last_;
    auto it = contexts_.find(id);
    if (it == contexts_.end())
        return nullptr;
    lastId_ = id;
    last_ = &it->second;
    return last_;
}

void DeviceContexts::close(ContextId id)
{
    // Otherwise find would go on returning a pointer to the erased entry.
    if (id == lastId_)
        lastId_ = 0;
    contexts_.erase(id);
}

} // namespace desk
