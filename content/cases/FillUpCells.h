#pragma once
#include <string>
#include <vector>

#include "content/cases/PhoneModels.h"

namespace cs::content {

// The empty cells a customer's case carries in the fill-up mode: shapes that read well at phone
// size, laid out below the camera in a pattern per phone.
enum class CellShape { Heart, Star, Drop, Circle, Flower, Stripe };

struct FillCell {
    CellShape shape;
    float x, y;   // centre, case-canvas pixels (y down)
    float width;  // the shape's width, case-canvas pixels; the height follows from the shape
    float angle;  // degrees, counter-clockwise on screen
};

// The shape's height for a width.
float cellHeight(CellShape shape, float width);
// The picture of one layer of a cell: "empty", "fill" (white, to be tinted) or "line".
std::string cellPicture(CellShape shape, const char* layer);
// The picture's size for a cell of this width (the pictures carry a margin round the shape).
float cellPictureWidth(CellShape shape, float width);
float cellPictureHeight(CellShape shape, float width);

// The cells of phone `phone`; a number outside the ten phones takes the first phone's.
std::vector<FillCell> fillUpCells(int phone);

}  // namespace cs::content
