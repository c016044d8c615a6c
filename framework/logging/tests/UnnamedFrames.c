// Functions without a symbol, reached only through the one function that the file exports.

typedef void (*Callback)(void);

/// Calls twice, from two places in one function, so that the two frames differ only in their return address.
static __attribute__((noinline)) void CallTwice(Callback callback)
{
    callback();
    __asm__ volatile("");
    callback();
    __asm__ volatile("");
}

static __attribute__((noinline)) void CallOnce(Callback callback)
{
    callback();
    __asm__ volatile("");
}

/// The first function, or the second.
__attribute__((visibility("default"))) void (*UnnamedFunction(int which))(Callback)
{
    return which == 0 ? CallTwice : CallOnce;
}
