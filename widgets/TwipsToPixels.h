#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace ley5127::widgets {

// Window layouts are given in twips, 15 to a pixel at the usual 96 dots per inch.
constexpr int kTwipsPerPixel = 15;

constexpr int twips(int value) {
    return (value + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

constexpr QPoint twipsPoint(int left, int top) {
    return {twips(left), twips(top)};
}

constexpr QSize twipsSize(int width, int height) {
    return {twips(width), twips(height)};
}

constexpr QRect twipsRect(int left, int top, int width, int height) {
    return {twips(left), twips(top), twips(width), twips(height)};
}

}  // namespace ley5127::widgets
