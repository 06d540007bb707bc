/*
 * Draws the marker pictures and masks with QPainter, computes a tree from simple shapes, and
 * writes them with their descriptors and texts into one game folder. The drawing helpers return
 * finished images, while the mesh helpers append to a primitive the caller owns, so several shapes
 * can share one colour. writeSampleGame makes the folders first and then chains the writes through
 * one flag, so nothing more is written after the first failure. File names and text keys inside
 * the descriptors must match the files written beside them.
 */
#include "sample_game.h"

#include "glb_writer.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <fstream>
#include <numbers>

namespace arshots {

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the line ends as given on every platform, and an existing file is replaced.
bool writeText(const fs::path& file, const std::string& text)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

// A tile panel: blue and white tiles with a flower in each, rich in corners.
QImage tilePanel()
{
    QImage image(600, 600, QImage::Format_RGB32);
    image.fill(QColor(245, 245, 240));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) {
            // Cells are 100 pixels wide. The rectangle runs from 3 to 97 and its 4-pixel pen
            // reaches 2 further out, so 2 pixels of background stay between neighbours.
            const QRectF tile(x * 100 + 3, y * 100 + 3, 94, 94);
            p.setPen(QPen(QColor(20, 60, 140), 4));
            p.setBrush(Qt::NoBrush);
            p.drawRect(tile);
            p.setBrush(QColor(30 + 20 * x, 80 + 10 * y, 170));
            for (int petal = 0; petal < 4 + (x + y) % 3; ++petal) {
                p.save();
                p.translate(tile.center());
                // The petal count runs from 4 to 6 and the start angle grows by 13 degrees per
                // column, so adjacent flowers differ. Tile x=1, y=0 has 5 petals, 72 degrees
                // apart, the first at 13.
                p.rotate(petal * 360.0 / (4 + (x + y) % 3) + x * 13);
                // The petal reaches from 6 to 40 pixels from the centre, inside the tile's half
                // width of 47. Without the save and restore around it, the rotations would add up
                // from petal to petal.
                p.drawEllipse(QRectF(6, -8, 34, 16));
                p.restore();
            }
        }
    return image;
}

// A mask over part of the panel: opaque where the region is, clear elsewhere.
QImage mask(QRectF region)
{
    // The mask lives in the alpha channel, which the RGB32 format of the other pictures does not
    // keep.
    QImage image(600, 600, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(region, 30, 30);
    p.fillPath(shape, QColor(255, 255, 255, 170));
    return image;
}

QImage boatSign()
{
    QImage image(600, 400, QImage::Format_RGB32);
    image.fill(QColor(250, 235, 200));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 24; ++i) {
        // Steps of 37 degrees keep neighbouring hues apart, and the remainder wraps them: i=10
        // gives 370, so 10.
        p.setBrush(QColor::fromHsv((i * 37) % 360, 160, 220));
        p.setPen(QPen(Qt::black, 3));
        // Eight columns by three rows, with heights cycling through 90, 70 and 50. As 8 is not a
        // multiple of 3, the cycle shifts from row to row. The last column ends at 570 of 600
        // pixels.
        p.drawRect(QRectF(20 + (i % 8) * 70, 30 + (i / 8) * 110, 60, 90 - (i % 3) * 20));
    }
    return image;
}

// Appends only the side wall, without end caps, narrowing to 0.8 of the radius at y1. Indices are
// offset by the vertices already present, so the primitive need not be empty.
void addCylinder(Primitive& m, float radius, float y0, float y1, int segments)
{
    const auto base = static_cast<std::uint32_t>(m.positions.size());
    // The first column is repeated at the end, so the last quad needs no wrap-around: 24 segments
    // give 25 columns and 50 vertices.
    for (int s = 0; s <= segments; ++s) {
        const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(s) / static_cast<float>(segments);
        const float c = std::cos(a), sn = std::sin(a);
        m.positions.push_back({radius * c, y0, radius * sn});
        m.positions.push_back({radius * c * 0.8f, y1, radius * sn * 0.8f});
        m.normals.push_back({c, 0, sn});
        m.normals.push_back({c, 0, sn});
    }
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
        // Vertices alternate between y0 and y1, so a and a+1 form one column and a+2 and a+3 the
        // next. The two triangles share the edge from a+1 to a+2.
        const std::uint32_t a = base + 2 * s;
        for (std::uint32_t i : {a, a + 1, a + 2, a + 2, a + 1, a + 3})
            m.indices.push_back(i);
    }
}

void addBlob(Primitive& m, std::array<float, 3> centre, float radius, int rings, int segments)
{
    const auto base = static_cast<std::uint32_t>(m.positions.size());
    for (int r = 0; r <= rings; ++r) {
        const float theta = std::numbers::pi_v<float> * static_cast<float>(r) / static_cast<float>(rings);
        for (int s = 0; s <= segments; ++s) {
            const float phi = 2 * std::numbers::pi_v<float> * static_cast<float>(s) / static_cast<float>(segments);
            const float n[3] = {std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
            // The ripple stays within 8 percent of the radius. It vanishes at both poles, so each
            // pole's vertices meet in a point, and its five whole waves around the circle make the
            // repeated last column meet the first.
            const float bump = radius * (1 + 0.08f * std::sin(theta * 7) * std::cos(phi * 5));
            m.positions.push_back({centre[0] + n[0] * bump, centre[1] + n[1] * bump * 0.8f, centre[2] + n[2] * bump});
            m.normals.push_back({n[0], n[1], n[2]});
        }
    }
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            // A row holds segments+1 vertices. With 32 segments, r=2 and s=3 give a at base+69 and
            // b, one row further, at base+102.
            const auto a = base + static_cast<std::uint32_t>(r * (segments + 1) + s);
            const auto b = a + static_cast<std::uint32_t>(segments + 1);
            for (std::uint32_t i : {a, b, a + 1, a + 1, b, b + 1})
                m.indices.push_back(i);
        }
}

} // namespace

std::string writeSampleGame(const fs::path& dataDir)
{
    const fs::path game = dataDir / "jogo" / ("id" + std::to_string(kSampleGameId));
    const fs::path maum = game / "maum", objects = game / "objectos3d", model = objects / "sobreiro";
    std::error_code error;
    // Missing parents are made too, so this also creates the objectos3d folder that later files go
    // into.
    fs::create_directories(model, error);
    fs::create_directories(maum, error);
    if (error)
        return "cannot make " + game.string() + ": " + error.message();

    const auto save = [](const QImage& image, const fs::path& file) {
        return image.save(QString::fromStdString(file.string()), "PNG");
    };
    bool ok = save(tilePanel(), maum / "azulejo.png") && save(mask(QRectF(40, 40, 260, 260)), maum / "mask0.png") &&
              save(mask(QRectF(320, 320, 240, 240)), maum / "mask1.png") && save(boatSign(), objects / "placa.png");
    ok = ok && writeText(maum / "InitialInfo.json", R"({"info":[{"referencia":")" + kMarkerReference + R"(",
  "urlImageTargetZarvek":"azulejo.png","printedTargetSize":0.3,"targetName":"azulejo",
  "widthImageTarget":0,"heightImageTarget":0,"textWarning":"",
  "masksForTheMarker":["mask0.png","mask1.png"],"colorsMasksForThemMarker":["#4CAF50","#2196F3"],
  "posxToPanelText":[10,-10],"posyToPanelText":[-12,12],"textToPanelText":["placa_flor","placa_cantos"],
  "imagesToPanelText":["",""],"posxButton":[-25,25],"posyButton":[25,-25]}]})");
    ok = ok && writeText(maum / "Portuguese.txt", "placa_flor»»Flores de quatro pétalas, pintadas à mão.\n"
                                                  "placa_cantos»»Os cantos juntam quatro azulejos.");
    ok = ok && writeText(maum / "English.txt", "placa_flor»»Four-petal flowers, painted by hand.\n"
                                               "placa_cantos»»The corners join four tiles.");

    Primitive trunk, crown;
    trunk.colour = {0.45f, 0.3f, 0.18f, 1};
    crown.colour = {0.25f, 0.55f, 0.22f, 1};
    addCylinder(trunk, 0.08f, 0.0f, 0.55f, 24);
    // The crown's lowest point is 0.75 - 0.38 * 0.8 = 0.446, below the trunk's top at 0.55, so the
    // open end of the trunk sits inside the crown.
    addBlob(crown, {0, 0.75f, 0}, 0.38f, 24, 32);
    addBlob(crown, {0.25f, 0.62f, 0.1f}, 0.22f, 16, 24);
    ok = ok && writeGlb(model / "sobreiro.glb", {trunk, crown});
    // The json delimiter is needed because values such as "(X=0,Y=0,Z=0)" contain a parenthesis
    // followed by a quote, which would end a plain raw string.
    ok = ok && writeText(objects / "InitialInfo.json", R"({"info":[{"referencia":")" + kObjectReference + R"json(",
  "urlImageTargetZarvek":"placa.png","urlficheiro_3d":"sobreiro","posicao":"(X=0,Y=0,Z=0)","rotacao":"0,20,0",
  "escala":"1,1,1","posicao_btxt":"(X=0,Y=1.3,Z=0)",
  "descricaoPT":"O sobreiro dá a cortiça, tirada de nove em nove anos.",
  "descricaoEN":"The cork oak gives cork, stripped every nine years.","urlAudio":""}]})json");
    return ok ? "" : "cannot write the sample game under " + game.string();
}

} // namespace arshots
