#include "printing/PamiecWydrukow.h"

#include <QtGlobal>

#if defined(Q_OS_LINUX)
#include <malloc.h>
#endif

void ZachowujPamiecWydrukow()
{
#if defined(M_MMAP_THRESHOLD) && defined(M_TRIM_THRESHOLD) && defined(M_TOP_PAD)
    // Blocks under 32 MiB come from the heap (a page's buffers, fonts, pictures), up to 64 MiB of
    // free heap stays with the process, and the heap grows by 16 MiB at a time.
    constexpr int MiB = 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, 32 * MiB);
    mallopt(M_TRIM_THRESHOLD, 64 * MiB);
    mallopt(M_TOP_PAD, 16 * MiB);
#endif
}
