/*
 * Keeps one shared record, built on the first call and changeable by callers.
 */
#include "shell/InstanceInfo.h"

namespace Tessarix {

InstanceInfo& InstanceInfo::Instance() {
    static InstanceInfo info;
    return info;
}

}  // namespace Tessarix
