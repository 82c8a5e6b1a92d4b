// SPDX-License-Identifier: GPL-3.0-or-later
// The art travels inside jubelio_res: a program that links the library must find and render it.
#include <QFile>
#include <QSize>
#include <QString>
#include <QSvgRenderer>

#include <gtest/gtest.h>

namespace {

struct ArtCase {
    const char* path;
    QSize size;
};

TEST(Art, EveryPictureLoadsAndRenders) {
    const ArtCase cases[] = {
        {":/res/icon128.svg", QSize(256, 256)},
        {":/res/icon128_16.svg", QSize(16, 16)},
        {":/res/icon128_32.svg", QSize(32, 32)},
        {":/res/bitmap139.svg", QSize(250, 250)},
    };
    for (const ArtCase& c : cases) {
        QFile file(QString::fromLatin1(c.path));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.path;
        EXPECT_GT(file.size(), 0) << c.path;
        QSvgRenderer renderer(QString::fromLatin1(c.path));
        EXPECT_TRUE(renderer.isValid()) << c.path;
        EXPECT_EQ(renderer.defaultSize(), c.size) << c.path;
    }
}

} // namespace
