#pragma once

// Where the info window's links lead. The addresses live under example.org,
// a domain reserved for examples, so that none of them reaches a real person.
#include "Version.h"

#include <string>

namespace InfoLinks
{

inline const std::string MakerHost = "www.example.org";
inline const std::string MakerMail = "quarvel@example.org";
inline const std::string DonationHost = "www.example.org";
inline const std::string DonationAccount = "donate@example.org";
inline const std::string DonationItem = "Quarvel";
inline const std::string ProductAndVersion = QUARVEL_PRODUCT_AND_VERSION;

// The root of the maker's web site, without a path.
inline std::string HomePageAddress()
{
    return "http://" + MakerHost;
}

// The subject goes out exactly as written, blank included: the mail program
// is left to encode it.
inline std::string MailAddress()
{
    return "mailto:" + MakerMail + "?subject=" + ProductAndVersion;
}

// The payment page takes its parameters straight after the path, in this
// order and without a question mark; the account's at sign is written %40.
inline std::string DonationAddress()
{
    std::string account;
    for (const char c : DonationAccount)
        account += c == '@' ? std::string("%40") : std::string(1, c);
    return "https://" + DonationHost + "/xclick/business=" + account + "&item_name=" + DonationItem
        + "&no_note=1&tax=0&currency_code=EUR&lc=DE";
}

} // namespace InfoLinks
