#pragma once
// Permission tests that hold for root as well: root writes through permission bits, so for
// the guard's lifetime the calling thread drops that power (CAP_DAC_OVERRIDE and
// CAP_DAC_READ_SEARCH from its effective capabilities) and gets it back afterwards.

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

class PermissionBitsApply
{
public:
    PermissionBitsApply()
    {
        if (::geteuid() != 0) {
            m_applies = true;
            return;
        }
        if (::syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct reduced[2] = {m_saved[0], m_saved[1]};
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        m_dropped = ::syscall(SYS_capset, &m_header, reduced) == 0;
        m_applies = m_dropped;
    }
    ~PermissionBitsApply()
    {
        if (m_dropped)
            ::syscall(SYS_capset, &m_header, m_saved);
    }
    PermissionBitsApply(const PermissionBitsApply &) = delete;
    PermissionBitsApply &operator=(const PermissionBitsApply &) = delete;

    // True when permission bits now stop this thread as they stop any user.
    bool applies() const { return m_applies; }

private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2] = {};
    bool m_dropped = false;
    bool m_applies = false;
};
