/*
 * Raises the process priority: the high priority class on Windows, nice -10 elsewhere.
 */
#include "logika/PriorytetProcesu.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/resource.h>
#endif

void PodniesPriorytetProcesu()
{
#ifdef Q_OS_WIN
    SetPriorityClass(GetCurrentProcess(), HIGH_PRIORITY_CLASS);
#else
    (void)setpriority(PRIO_PROCESS, 0, -10);
#endif
}
