#pragma once
// The desktop's own opener and a detached process start.

#include "run/LaunchService.h"

namespace Run {

class DesktopLaunchService final : public LaunchService {
public:
    bool Open(const QUrl& address) override;
    bool Start(const QString& program, const QStringList& arguments) override;
};

}  // namespace Run
