// Simple shapes that tell pieces apart without relying on colour.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

namespace qdro::art {

enum class Shape { Circle, Square, Triangle, Diamond, Star, Heart, Plus, Hexagon, Crescent };

// The outline of a shape filling the box (keeping its own proportions).
QPainterPath shapePath(Shape s, const QRectF& box);

// A five-pointed star with the given inner radius ratio.
QPainterPath starPath(QPointF centre, double outer, double innerRatio, int points = 5);

// A regular polygon with the first corner pointing up.
QPainterPath polygonPath(QPointF centre, double radius, int corners);

// A shape embossed into a surface: dark shadow below, light edge above, then the face.
void embossShape(QPainter& p, const QPainterPath& path, QColor face);

// The six counterpart emblems: sun/moon, flame/drop, leaf/snowflake.
enum class Emblem { Sun = 1, Moon, Flame, Drop, Leaf, Snowflake };

// The emblem's own colour, used for its tile.
QColor emblemColour(Emblem e);

// Draws the emblem (without tile) inside the box.
void drawEmblem(QPainter& p, Emblem e, const QRectF& box);

}  // namespace qdro::art
