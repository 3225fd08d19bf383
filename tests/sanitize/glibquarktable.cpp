// Linked into every test of the sanitized build (THERMVIEW_SANITIZE).
//
// GLib keeps the names of its types, signals and errors (its quarks) in one
// table, which GLib's own start-up code makes before main() as a block of
// 2048 entries. When a program names more, as GStreamer does once Qt
// Multimedia starts it for a video or a voice note, GLib copies the table
// into a larger block and drops the old one on purpose (readers look names
// up without a lock, so it is never freed). LeakSanitizer reports that one
// 16 KiB block, allocated from g_malloc alone: GLib has no frame pointers.
// A suppression by that frame would hide every block GLib allocates and,
// since a suppressed block counts as live, all that those blocks point to,
// our own objects included. So this marks exactly that block, before any
// test runs: the heap block of 2048 pointers, held in GLib's own data,
// whose entry 1 is the name of quark 1.
#include <glib.h>
#include <link.h>
#include <sanitizer/lsan_interface.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

// The allocator's own answers (GCC ships no header for them).
extern "C" int __sanitizer_get_ownership(const volatile void *p);
extern "C" size_t __sanitizer_get_allocated_size(const volatile void *p);

namespace {

constexpr size_t kFirstTableBytes = 2048 * sizeof(gchar *);

struct Search
{
    const gchar *firstName = nullptr;
    const void *table = nullptr;
};

int searchGlibData(dl_phdr_info *info, size_t, void *data)
{
    auto *search = static_cast<Search *>(data);
    if (!info->dlpi_name || !std::strstr(info->dlpi_name, "/libglib-2.0.so"))
        return 0;
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr) &segment = info->dlpi_phdr[i];
        if (segment.p_type != PT_LOAD || !(segment.p_flags & PF_W))
            continue;
        uintptr_t at = (info->dlpi_addr + segment.p_vaddr + sizeof(void *) - 1) & ~uintptr_t(sizeof(void *) - 1);
        const uintptr_t end = info->dlpi_addr + segment.p_vaddr + segment.p_memsz;
        for (; at + sizeof(void *) <= end; at += sizeof(void *)) {
            const void *block = *reinterpret_cast<const void *const *>(at);
            if (!block || !__sanitizer_get_ownership(block)
                || __sanitizer_get_allocated_size(block) != kFirstTableBytes)
                continue;
            if (static_cast<const gchar *const *>(block)[1] != search->firstName)
                continue;
            search->table = block;
            return 1;
        }
    }
    return 0;
}

__attribute__((constructor)) void keepGlibsFirstQuarkTable()
{
    // Quark 1 exists from here on. GLib declares g_quark_to_string a pure
    // function of its argument, so it is called through a pointer the
    // compiler cannot see through, after the quark is made.
    g_quark_from_static_string("thermview-sanitized-test");
    const gchar *(*volatile quarkName)(GQuark) = g_quark_to_string;
    Search search;
    search.firstName = quarkName(1);
    dl_iterate_phdr(searchGlibData, &search);
    if (search.table)
        __lsan_ignore_object(search.table);
}

} // namespace
