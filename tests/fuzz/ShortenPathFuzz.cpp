// ShortenPath on any path and limit: never longer than the path, always
// ending with its file name, and either the path itself, the name alone, or a
// leading part of the path cut at a delimiter with "/.../" and the name.
#include "FuzzCheck.h"
#include "PathDelim.h"
#include "ShortenPath.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace
{

bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// A leading part of path that ends right before one of its delimiters,
// followed by the ellipsis and the name.
bool IsCutForm(const std::string& result, const std::string& path, const std::string& name)
{
    const std::string tail = std::string(1, PathDelim) + "..." + PathDelim + name;
    if (!EndsWith(result, tail))
        return false;
    const std::size_t head = result.size() - tail.size();
    return head < path.size() && path.compare(0, head, result, 0, head) == 0 && path[head] == PathDelim;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    // Mostly the limits a window would use, now and then any int at all.
    const int maxLen = input.ConsumeBool() ? input.ConsumeIntegralInRange<int>(-2, 80) : input.ConsumeIntegral<int>();
    const std::string path = input.ConsumeRemainingBytesAsString();

    const std::string result = ShortenPath(path, maxLen);
    const std::size_t lastDelim = path.rfind(PathDelim);
    const std::string name = lastDelim == std::string::npos ? path : path.substr(lastDelim + 1);

    Require(result.size() <= path.size(), "no more bytes than the path");
    Require(Utf8Length(result) <= Utf8Length(path), "no more characters than the path");
    Require(EndsWith(result, name), "ends with the file name");
    const bool fits = maxLen >= 0 && Utf8Length(path) <= static_cast<std::size_t>(maxLen);
    if (fits) {
        Require(result == path, "a path that fits comes back whole");
    } else if (result != name) {
        Require(IsCutForm(result, path, name), "folders are cut at a delimiter");
        Require(Utf8Length(result) <= static_cast<std::size_t>(maxLen), "a shortened form fits the limit");
    }
    return 0;
}
