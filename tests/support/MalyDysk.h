#pragma once

#include <csignal>
#include <sys/resource.h>

// A "disk" that takes only the first `limit` bytes of any file: the process's file size limit,
// which binds root too. SIGXFSZ is ignored meanwhile, so a write past it just fails.
class MalyDysk {
public:
    explicit MalyDysk(rlim_t limit)
    {
        getrlimit(RLIMIT_FSIZE, &stary_);
        poprzedni_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit nowy = stary_;
        nowy.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &nowy);
    }
    ~MalyDysk()
    {
        setrlimit(RLIMIT_FSIZE, &stary_);
        std::signal(SIGXFSZ, poprzedni_);
    }
    MalyDysk(const MalyDysk&) = delete;
    MalyDysk& operator=(const MalyDysk&) = delete;

private:
    rlimit stary_{};
    void (*poprzedni_)(int) = SIG_DFL;
};
