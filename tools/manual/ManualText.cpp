#include "ManualText.h"

#include "ChecksumFile.h"
#include "MainRules.h"
#include "PathDelim.h"
#include "ShortenPath.h"
#include "Version.h"

#include <stdexcept>
#include <utility>

namespace
{

char Delimiter(TManualSystem system)
{
    return system == TManualSystem::Windows ? '\\' : '/';
}

// The program's path functions cut at this build's delimiter. A path of the
// other system goes through them with its delimiter and ours swapped: they
// depend on nothing but where the delimiters are and how many characters lie
// between (a UTF-8 character here counts as the one byte it has in code page
// 1252 on Windows).
std::string SwapDelimiters(std::string path, TManualSystem system)
{
    const char theirs = Delimiter(system);
    if (theirs == PathDelim)
        return path;
    for (char& c : path) {
        if (c == theirs)
            c = PathDelim;
        else if (c == PathDelim)
            c = theirs;
    }
    return path;
}

const char* PartName(TManualSystem system)
{
    return system == TManualSystem::Windows ? "windows" : "linux";
}

// Drops the parts marked for the other system and unwraps the own ones.
std::string KeepPartsOf(std::string text, TManualSystem kept, TManualSystem dropped)
{
    for (const auto& [system, keep] : {std::pair{kept, true}, std::pair{dropped, false}}) {
        const std::string open = std::string("<!--") + PartName(system) + "-->";
        const std::string close = std::string("<!--/") + PartName(system) + "-->";
        for (auto start = text.find(open); start != std::string::npos; start = text.find(open, start)) {
            const auto end = text.find(close, start + open.size());
            if (end == std::string::npos)
                throw std::runtime_error("no " + close + " after " + open);
            if (keep) {
                text.erase(end, close.size());
                text.erase(start, open.size());
            } else {
                text.erase(start, end + close.size() - start);
            }
        }
    }
    return text;
}

std::string Filled(const std::string& name, const std::string& argument, TManualSystem system)
{
    if (name == "QUARVEL_VERSION" && argument.empty())
        return QUARVEL_VERSION_TEXT;
    if (name == "ELLIPSIS" && argument.empty())
        return std::string(1, Delimiter(system)) + "..." + Delimiter(system);
    if (name == "PATH")
        return SamplePath(argument, system);
    if (name == "SHOWN")
        return ShortenedPath(SamplePath(argument, system), ShownPathWidth(TFileSource::Dialog), system);
    if (name == "MD5FILE")
        return SwapDelimiters(ChecksumFileName(SwapDelimiters(SamplePath(argument, system), system)), system);
    throw std::runtime_error("unknown placeholder @" + name + "@");
}

// Placeholders are @NAME@ or @NAME:argument@ in capitals; anything else
// between at signs (an e-mail address, say) stays as written.
std::string FillPlaceholders(const std::string& text, TManualSystem system)
{
    std::string out;
    std::size_t pos = 0;
    for (auto at = text.find('@'); at != std::string::npos; at = text.find('@', pos)) {
        out.append(text, pos, at - pos);
        const auto close = text.find('@', at + 1);
        const std::string inner = close == std::string::npos ? std::string() : text.substr(at + 1, close - at - 1);
        const auto colon = inner.find(':');
        const std::string name = inner.substr(0, colon);
        const bool isPlaceholder =
            !name.empty() && name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_") == std::string::npos;
        if (!isPlaceholder) {
            out += '@';
            pos = at + 1;
            continue;
        }
        const std::string argument = colon == std::string::npos ? std::string() : inner.substr(colon + 1);
        out += Filled(name, argument, system);
        pos = close + 1;
    }
    out.append(text, pos);
    return out;
}

} // namespace

std::string SamplePath(const std::string& relative, TManualSystem system)
{
    std::string path = system == TManualSystem::Windows ? "C:\\Users\\Anna\\" : "/home/anna/";
    for (const char c : relative)
        path += c == '/' ? Delimiter(system) : c;
    return path;
}

std::string ShortenedPath(const std::string& path, int maxLen, TManualSystem system)
{
    return SwapDelimiters(ShortenPath(SwapDelimiters(path, system), maxLen), system);
}

std::string ManualForSystem(const std::string& source, TManualSystem system)
{
    const TManualSystem other = system == TManualSystem::Windows ? TManualSystem::Linux : TManualSystem::Windows;
    return FillPlaceholders(KeepPartsOf(source, system, other), system);
}
