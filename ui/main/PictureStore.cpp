#include "PictureStore.h"

#include <QBuffer>
#include <QImageReader>
#include <QResource>

#include <algorithm>

namespace {

// The resource tree's own list of a folder's names, which QResource keeps
// for its subclasses.
class ResourceFolder : public QResource
{
public:
    using QResource::children;
    using QResource::QResource;
};

} // namespace

PictureStore::PictureStore(const QString &resourceFolder)
    : m_folder(resourceFolder)
{
}

const QStringList &PictureStore::files() const
{
    if (!m_listed) {
        // Listing the folder through QDir would look up every entry as a
        // file first, at a tenth of the window's start-up.
        QStringList names = ResourceFolder(m_folder).children();
        std::sort(names.begin(), names.end());
        const QString prefix = m_folder.endsWith(QLatin1Char('/')) ? m_folder : m_folder + QLatin1Char('/');
        for (const QString &name : std::as_const(names))
            m_files.append(prefix + name);
        m_listed = true;
    }
    return m_files;
}

QString PictureStore::fileName(int number) const
{
    return number >= 1 && number <= count() ? files().at(number - 1) : QString();
}

QPixmap PictureStore::picture(int number) const
{
    if (number == m_lastNumber)
        return m_last;
    const QString file = fileName(number);
    if (file.isEmpty())
        return QPixmap();
    // Decoded from the resource's bytes in memory: a picture is read a row
    // at a time, and each read through a file costs a copy into its buffer.
    // This also reads past the global pixmap cache, which QPixmap(file)
    // would fill with up to 10 MB of pictures already left behind.
    QByteArray bytes = QResource(file).uncompressedData();
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, file.sliced(file.lastIndexOf(QLatin1Char('.')) + 1).toLatin1());
    m_last = QPixmap::fromImageReader(&reader);
    m_lastNumber = number;
    return m_last;
}
