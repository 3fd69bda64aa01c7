/*
 * Turns an address into a URL and has the system open it.
 */
#include "platform/device/AddressOpener.h"

#include <QDesktopServices>

void AddressOpener::open(const QString &address)
{
    QDesktopServices::openUrl(toUrl(address));
}

QUrl AddressOpener::toUrl(const QString &address)
{
    const QString scheme = address.section(u':', 0, 0);
    if (scheme.startsWith("http"))
        return {address};
    QUrl url;
    url.setScheme(scheme);
    // Decoded mode takes the text literally, so "tel:*100#" keeps its "#".
    url.setPath(address.section(u':', 1), QUrl::DecodedMode);
    return url;
}
