#pragma once

// Where the info window's links lead. The addresses live under example.org,
// a domain reserved for examples, so that none of them reaches a real person.
#include "Version.h"

#include <QString>

namespace InfoLinks {

inline const QString MakerHost = QStringLiteral("www.example.org");
inline const QString MakerMail = QStringLiteral("quarvel@example.org");
inline const QString DonationHost = QStringLiteral("www.example.org");
inline const QString DonationAccount = QStringLiteral("donate@example.org");
inline const QString DonationItem = QStringLiteral("Quarvel");
inline const QString ProductAndVersion = QStringLiteral(QUARVEL_PRODUCT_AND_VERSION);

// The root of the maker's web site, without a path.
inline QString HomePageAddress()
{
    return QStringLiteral("http://") + MakerHost;
}

// The subject goes out exactly as written, blank included: the mail program
// is left to encode it.
inline QString MailAddress()
{
    return QStringLiteral("mailto:") + MakerMail + QStringLiteral("?subject=") + ProductAndVersion;
}

// The payment page takes its parameters straight after the path, in this
// order and without a question mark.
inline QString DonationAddress()
{
    QString account = DonationAccount;
    account.replace(QLatin1Char('@'), QStringLiteral("%40"));
    return QStringLiteral("https://") + DonationHost + QStringLiteral("/xclick/") + QStringLiteral("business=")
        + account + QStringLiteral("&item_name=") + DonationItem
        + QStringLiteral("&no_note=1&tax=0&currency_code=EUR&lc=DE");
}

} // namespace InfoLinks
