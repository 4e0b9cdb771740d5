#pragma once

// The program's two languages, as the language combo box lists them. The
// settings file and the combo box hold the index; any other index means no
// language is selected.
enum class TLanguage { English = 0, German = 1 };

inline constexpr int LanguageCount = 2;

// True for an index that names a language.
constexpr bool IsLanguage(int index)
{
    return index >= 0 && index < LanguageCount;
}

// The language of a valid index; English where none is selected, so that a
// message is never empty.
constexpr TLanguage LanguageOrEnglish(int index)
{
    return IsLanguage(index) ? static_cast<TLanguage>(index) : TLanguage::English;
}

constexpr int LanguageIndex(TLanguage language)
{
    return static_cast<int>(language);
}
