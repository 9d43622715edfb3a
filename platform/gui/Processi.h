// Whether a program started detached has ended.
#pragma once

#include <QtGlobal>

namespace platform {

/// True when the process `pid` has ended (or none was started, pid <= 0). A
/// child that ended but was never reaped counts as ended.
bool ProcessoTerminato(qint64 pid);

}  // namespace platform
