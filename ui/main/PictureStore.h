#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QPixmap>
#include <QStringList>

// An 8-bit Windows bitmap, uncompressed or run-length coded, decoded straight
// into the screen's 32-bit format; a null image for any other bitmap, or a
// damaged one. The general reader decodes to 8 bits and converts the whole
// picture again, the larger part of each change of aircraft.
QImage decodeIndexedBitmap(QByteArrayView bitmap);

// An ordered picture store numbered from 1. It holds only the resource names
// and decodes a picture when asked, so 243 pictures never sit in memory as
// full-colour images at once.
class PictureStore
{
public:
    // Every file in the resource folder, in name order; BMP and GIF alike.
    // The folder is read when first needed: the second store is not needed
    // until a record beyond the first store is shown.
    explicit PictureStore(const QString &resourceFolder);

    int count() const { return int(names().size()); }
    QString fileName(int number) const;
    QPixmap picture(int number) const;

private:
    const QStringList &names() const; // in name order, without the folder

    QString m_folder;
    mutable QStringList m_names;
    mutable bool m_listed = false;
    // Both panels start on the first record, and the match buttons show one
    // record on both sides: the last picture is kept for the second asking.
    mutable int m_lastNumber = 0;
    mutable QPixmap m_last;
};
