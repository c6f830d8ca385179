#pragma once

// What the heap holds. Under a sanitizer its own allocator stands in for the system's, whose counts
// (mallinfo2) and settings do not take it in: the address sanitizer's is asked instead, and what tests the
// system's own behaviour runs only where MALL_SYSTEM_HEAP says that it is in use.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#define MALL_SANITIZED_HEAP
#endif
#if !__has_feature(address_sanitizer) && !__has_feature(thread_sanitizer)
#define MALL_SYSTEM_HEAP
#endif
#else
#define MALL_SYSTEM_HEAP
#endif
#ifndef MALL_SANITIZED_HEAP
#include <malloc.h>
#endif
