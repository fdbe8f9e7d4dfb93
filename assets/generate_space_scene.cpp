// Paints the console's background, a space scene of 1024 x 768 pixels, and stores it as a
// baseline JFIF file. Everything comes from one fixed seed, so every build makes the same picture.
// usage: generate_space_scene <output.jpg>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numeric>
#include <vector>

// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>

namespace {

// Layers light in a canvas of unclamped linear floats, from the farthest thing to the nearest, and
// turns it into display bytes only at the end. The sky overwrites the pixels, the nebula dims and
// adds, the stars and the galaxy only add, and the spheres cover what lies behind them, so the
// order of the calls in main is the order of depth. A single Random is passed by reference to the
// noise tables, then to the stars, then to the dither: one more draw anywhere shifts every later
// one and changes the picture.
constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr int kQuality = 90;
constexpr std::uint64_t kSeed = 0x5EED'C0DE'2024ULL;

struct Color {
    float r = 0, g = 0, b = 0;
    Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b}; }
    Color operator*(float k) const { return {r * k, g * k, b * k}; }
    Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b}; }
};

Color Mix(Color a, Color b, float t) { return a * (1 - t) + b * t; }
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
float SmoothStep(float edge0, float edge1, float v) {
    const float t = Clamp01((v - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}

// splitmix64: small, fast and the same on every platform, unlike the standard distributions.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // The top 24 bits fill a float's precision exactly, so the result is at least 0 and stays
    // below 1: at most 16777215 / 16777216.
    float Uniform() { return static_cast<float>(Next() >> 40) / static_cast<float>(1 << 24); }
    float Uniform(float low, float high) { return low + (high - low) * Uniform(); }

private:
    std::uint64_t state_;
};

// Gradient noise on a lattice, in about -1..1.
class Noise {
public:
    explicit Noise(Random& random) {
        std::iota(permutation_.begin(), permutation_.begin() + 256, 0);
        // A Fisher-Yates shuffle, which takes 255 draws from the shared generator. Tables built
        // one after another from the same Random therefore differ.
        for (int i = 255; i > 0; --i) {
            std::swap(permutation_[i], permutation_[random.Next() % (i + 1)]);
        }
        // The second copy makes entries i and i + 256 equal, so Gradient can add yi to a table
        // value and mask with 511 without a second wrap to 255.
        std::copy_n(permutation_.begin(), 256, permutation_.begin() + 256);
    }

    float At(float x, float y) const {
        // Rounds down rather than toward zero, since coordinates may be negative: -0.3 lies in
        // cell -1 with fx = 0.7, and fx stays in 0..1.
        const int xi = static_cast<int>(std::floor(x));
        const int yi = static_cast<int>(std::floor(y));
        const float fx = x - xi, fy = y - yi;
        const float u = Fade(fx), v = Fade(fy);
        const float a = Mix1(Gradient(xi, yi, fx, fy), Gradient(xi + 1, yi, fx - 1, fy), u);
        const float b =
            Mix1(Gradient(xi, yi + 1, fx, fy - 1), Gradient(xi + 1, yi + 1, fx - 1, fy - 1), u);
        // Unit gradients give at most about 0.707, at the middle of a cell; the factor stretches
        // this to about 0.99.
        return Mix1(a, b, v) * 1.4f;
    }

    // Fractal sum of octaves, in about 0..1.
    float Fractal(float x, float y, int octaves, float gain = 0.5f) const {
        float sum = 0, amplitude = 0.5f, total = 0;
        for (int i = 0; i < octaves; ++i) {
            sum += amplitude * At(x, y);
            total += amplitude;
            // A factor slightly off 2 and the shifts keep the lattices of the octaves from lining
            // up; noise is zero at lattice points, and these would otherwise coincide.
            x = x * 2.03f + 17.1f;
            y = y * 2.03f + 3.7f;
            amplitude *= gain;
        }
        // Dividing by the summed amplitudes keeps the range the same for any number of octaves:
        // three with gain 0.5 total 0.875. At least one octave is needed, or this is 0 / 0.
        return 0.5f + 0.5f * sum / total;
    }

private:
    // Slope and curvature are zero at 0 and 1, so neighbouring cells join without visible creases.
    static float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }
    static float Mix1(float a, float b, float t) { return a + (b - a) * t; }
    float Gradient(int xi, int yi, float dx, float dy) const {
        const int hash = permutation_[(permutation_[xi & 255] + yi) & 511] & 7;
        constexpr float d = 0.7071f;  // the diagonals, of unit length
        static constexpr float kDirections[8][2] = {{1, 0}, {-1, 0}, {0, 1},  {0, -1},
                                                    {d, d}, {-d, d}, {d, -d}, {-d, -d}};
        return kDirections[hash][0] * dx + kDirections[hash][1] * dy;
    }

    std::array<int, 512> permutation_{};
};

class Canvas {
public:
    Canvas() : pixels_(static_cast<std::size_t>(kWidth) * kHeight) {}
    // Unchecked: the caller keeps x and y inside the canvas. Painters whose shapes may cross the
    // edge go through Add, which drops what falls outside.
    Color& At(int x, int y) { return pixels_[static_cast<std::size_t>(y) * kWidth + x]; }
    void Add(int x, int y, Color c) {
        if (x >= 0 && x < kWidth && y >= 0 && y < kHeight) At(x, y) = At(x, y) + c;
    }

private:
    std::vector<Color> pixels_;
};

// The glow of the galactic band: a diagonal sweep from lower left to upper right.
float BandStrength(float x, float y) {
    // The normal (0.42, 0.91) has nearly unit length, so this is a distance in pixels. The middle
    // of the picture, (512, 384), gives about 4.5 and almost full strength; 170 pixels away about
    // 0.61 is left.
    const float distance = (0.42f * x + 0.91f * y - 560.0f);  // along the band's normal
    return std::exp(-distance * distance / (2 * 170.0f * 170.0f));
}

void PaintSky(Canvas& canvas, const Noise& noise) {
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const float t = static_cast<float>(y) / kHeight;
            Color sky = Mix(Color{0.002f, 0.003f, 0.010f}, Color{0.004f, 0.002f, 0.007f}, t);
            const float band = BandStrength(static_cast<float>(x), static_cast<float>(y));
            const float grain = noise.Fractal(x / 90.0f, y / 90.0f, 6);
            // Squaring the grain deepens the gaps between the clouds: 0.5 counts as 0.25, while
            // 0.9 still counts as 0.81.
            sky = sky + Color{0.045f, 0.040f, 0.046f} * (band * grain * grain);
            canvas.At(x, y) = sky;
        }
    }
}

// An emission nebula: warped fractal clouds, red and magenta where hydrogen glows, teal in the
// hotter core, cut by dark lanes of dust.
void PaintNebula(Canvas& canvas, const Noise& noise, const Noise& dustNoise) {
    const Color hydrogen{0.85f, 0.16f, 0.38f};
    const Color oxygen{0.10f, 0.55f, 0.75f};
    const Color core{1.0f, 0.78f, 0.70f};
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const float px = x / 260.0f, py = y / 260.0f;
            // Two noise values bend the place where the third is read, which draws the clouds into
            // filaments. The different offsets read separate regions of one table, so that the
            // shifts in x and y are unrelated.
            const float qx = noise.Fractal(px + 1.3f, py + 7.1f, 5);
            const float qy = noise.Fractal(px + 8.4f, py + 2.2f, 5);
            const float cloud = noise.Fractal(px + 2.2f * qx, py + 2.2f * qy, 7);
            const float dx = (x - 400.0f) / 430.0f, dy = (y - 330.0f) / 300.0f;
            // An elliptical falloff around (400, 330) that keeps the nebula from filling the
            // frame: 430 pixels to the side about 0.2 is left.
            const float envelope = std::exp(-(dx * dx + dy * dy) * 1.6f);
            const float density = std::pow(SmoothStep(0.4f, 0.82f, cloud), 1.4f) * envelope;
            // Where there is practically no gas the sky stays as it is, and the dust does not
            // darken it either.
            if (density <= 0.0005f) continue;
            const float hue = SmoothStep(0.35f, 0.7f, noise.Fractal(px * 1.5f + 40, py * 1.5f, 4));
            Color glow = Mix(hydrogen, oxygen, hue * envelope);
            glow = Mix(glow, core, SmoothStep(0.55f, 1.0f, density) * 0.6f);
            const float dust =
                SmoothStep(0.48f, 0.8f, dustNoise.Fractal(x / 150.0f, y / 150.0f, 6));
            // Dust dims the sky behind slightly more than the glow itself: at dust 0.5 the sky
            // keeps 0.575 and the glow 0.6. This reads the pixel, so the sky has to be there
            // already.
            canvas.At(x, y) =
                canvas.At(x, y) * (1 - 0.85f * dust) + glow * (density * 1.5f * (1 - 0.8f * dust));
        }
    }
}

Color StarColor(float temperature) {
    // From cool orange through white to hot blue-white.
    static constexpr Color kStops[] = {{1.0f, 0.62f, 0.38f},
                                       {1.0f, 0.85f, 0.66f},
                                       {1.0f, 0.97f, 0.92f},  // orange to white
                                       {0.78f, 0.86f, 1.0f},
                                       {0.62f, 0.74f, 1.0f}};  // to blue-white
    const float position = Clamp01(temperature) * 4;
    // The cap keeps index + 1 inside the five stops: temperature 1 gives position 4, index 3 and a
    // fraction of 1, the last stop. 0.6 gives position 2.4, a mix of stops 2 and 3 at 0.4.
    const int index = std::min(static_cast<int>(position), 3);
    return Mix(kStops[index], kStops[index + 1], position - index);
}

// Adds a round Gaussian spot. The light is the value at its centre, not a total, so a larger sigma
// also adds more light overall. Sigma must be above zero.
void Splat(Canvas& canvas, float cx, float cy, float sigma, Color light) {
    // At 3.5 sigma the spot has fallen to about 0.002 of its peak, so the square's edge does not
    // show.
    const int reach = static_cast<int>(std::ceil(sigma * 3.5f));
    const float norm = 1.0f / (2 * sigma * sigma);
    for (int y = static_cast<int>(cy) - reach; y <= static_cast<int>(cy) + reach; ++y) {
        for (int x = static_cast<int>(cx) - reach; x <= static_cast<int>(cx) + reach; ++x) {
            // Measures from the pixel's centre, so a star's fraction of a pixel shifts its light
            // between neighbours.
            const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            canvas.Add(x, y, light * std::exp(-(dx * dx + dy * dy) * norm));
        }
    }
}

// The four rays that a telescope's vanes draw through a bright star.
void Spikes(Canvas& canvas, float cx, float cy, float length, Color light) {
    for (int i = -static_cast<int>(length); i <= static_cast<int>(length); ++i) {
        // The tips still carry about 0.036 of the light. At i = 0 both rays meet, so the centre
        // pixel receives it twice.
        const float fade = std::exp(-std::abs(static_cast<float>(i)) / (length * 0.3f));
        canvas.Add(static_cast<int>(cx) + i, static_cast<int>(cy), light * fade);
        canvas.Add(static_cast<int>(cx), static_cast<int>(cy) + i, light * fade);
    }
}

void PaintStars(Canvas& canvas, Random& random) {
    int placed = 0;
    while (placed < 9000) {
        const float x = random.Uniform(0, kWidth), y = random.Uniform(0, kHeight);
        const float band = BandStrength(x, y);
        // Rejection sampling: far from the band 3 in 10 candidates stay, on its centre line all
        // do. Rejected ones use up draws but do not count toward the total.
        if (random.Uniform() > 0.3f + 0.7f * band) continue;  // crowd the band
        ++placed;
        // Many faint stars, few bright ones.
        const float brightness = 0.025f * std::pow(std::max(random.Uniform(), 1e-4f), -0.85f);
        const Color color = StarColor(random.Uniform(0.1f, 1.0f));
        const float b = std::min(brightness, 40.0f);
        Splat(canvas, x, y, 0.55f + 0.12f * std::min(b, 4.0f), color * b);
        // Bright stars, roughly one in 120, get a wide, weak glow as well: at b = 40 its sigma is
        // 14.5 and its peak 0.48.
        if (b > 1.5f) Splat(canvas, x, y, 2.5f + b * 0.3f, color * (b * 0.012f));
        // Only the length grows with brightness, from about 20 pixels to 74; the strength of the
        // rays stays the same.
        if (b > 6.0f) Spikes(canvas, x, y, 10 + b * 1.6f, color * 0.18f);
    }
}

// A distant spiral galaxy seen at a slant: a bright core in a tilted, fading disc.
void PaintGalaxy(Canvas& canvas, const Noise& noise, float cx, float cy) {
    const float angle = 0.45f, cosA = std::cos(angle), sinA = std::sin(angle);
    for (int y = static_cast<int>(cy) - 40; y < cy + 40; ++y) {
        for (int x = static_cast<int>(cx) - 60; x < cx + 60; ++x) {
            const float dx = x - cx, dy = y - cy;
            // Turns the offset into the disc's own axes and divides by its half-widths, so r = 1
            // is an ellipse of 34 by 10 pixels.
            const float u = (dx * cosA + dy * sinA) / 34.0f, v = (-dx * sinA + dy * cosA) / 10.0f;
            const float r = std::sqrt(u * u + v * v);
            // Twice the angle gives two arms, and 6 * r winds them. The jump of atan2 at the half
            // turn leaves no seam, since it is doubled to two whole periods.
            const float arms = 0.6f + 0.4f * std::sin(2 * std::atan2(v, u) + 6 * r);
            const float disc = std::exp(-r * 2.6f) * arms * noise.Fractal(u * 3 + 50, v * 3, 3);
            const float bulge = std::exp(-r * r * 40);
            canvas.Add(x, y,
                       Color{0.55f, 0.6f, 0.9f} * (disc * 0.35f) +
                           Color{1.0f, 0.85f, 0.6f} * (bulge * 0.8f));
        }
    }
}

// In pixels. A sphere may reach past the canvas, as the giant does at the right and the bottom,
// because PaintSphere visits only canvas pixels.
struct Sphere {
    float cx, cy, radius;
};

// The light comes from the upper left, nearly side-on: the planet shows its day and night sides.
constexpr float kLight[3] = {-0.86f, -0.50f, 0.10f};

// The banded surface of a gas giant at a point of its visible face (nx, ny, nz on the unit sphere).
Color GiantSurface(const Noise& noise, float nx, float ny, float nz) {
    const float tilt = -0.38f;
    // Rotates the face so that the bands run aslant. As y grows downward, positive latitudes are
    // south.
    const float latitude = ny * std::cos(tilt) - nx * std::sin(tilt);
    const float across = nx * std::cos(tilt) + ny * std::sin(tilt);
    const float longitude = std::atan2(across, nz);
    // Noise changes much faster across the bands than along them, so the wisps lie lengthwise.
    // Less 0.5 it is centred on zero and shifts a band edge by about 0.045 at most.
    const float swirl = noise.Fractal(longitude * 3.0f, latitude * 14.0f, 6) - 0.5f;
    const float v = latitude + 0.09f * swirl;
    // The product of a fast and a slow sine varies the contrast of the bands, which one sine would
    // leave evenly striped.
    const float bands = 0.5f + 0.5f * std::sin(v * 26.0f) * std::sin(v * 7.0f + 1.3f);
    const Color cream{0.72f, 0.50f, 0.28f}, ochre{0.46f, 0.20f, 0.07f}, rust{0.24f, 0.07f, 0.02f};
    Color surface = Mix(cream, ochre, bands);
    surface =
        Mix(surface, rust, SmoothStep(0.55f, 0.9f, noise.Fractal(longitude * 6, v * 30, 4)) * 0.5f);
    // A storm, an oval eddy south of the equator.
    const float sx = (longitude + 0.75f) / 0.16f, sy = (latitude - 0.30f) / 0.05f;
    const float storm = std::exp(-(sx * sx + sy * sy));
    return Mix(surface, Color{0.62f, 0.16f, 0.06f}, storm * 0.85f);
}

Color RockSurface(const Noise& noise, float nx, float ny) {
    const float rock = noise.Fractal(nx * 4 + 90, ny * 4, 6);
    const float craters = SmoothStep(0.62f, 0.7f, noise.Fractal(nx * 7 + 30, ny * 7 + 5, 3));
    // The brightness runs from about 0.45, in a crater on dark rock, to about 1.2.
    return Color{0.62f, 0.6f, 0.58f} * (0.7f + 0.5f * rock - 0.25f * craters);
}

// Draws a lit sphere over the scene, with its atmosphere glowing along the lit limb.
template <typename Surface>
void PaintSphere(Canvas& canvas, const Sphere& s, float atmosphere, Surface surface) {
    const int top = std::max(0, static_cast<int>(s.cy - s.radius * 1.1f));
    for (int y = top; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const float dx = (x + 0.5f - s.cx) / s.radius, dy = (y + 0.5f - s.cy) / s.radius;
            const float distance = std::sqrt(dx * dx + dy * dy);
            // Positive away from the light, hence the minus sign in the next step. The test avoids
            // dividing by zero at the exact centre.
            const float facing = distance > 0 ? -(dx * kLight[0] + dy * kLight[1]) / distance : 0;
            const float litSide = SmoothStep(-0.3f, 1.0f, -facing);
            if (distance > 1.0f) {
                // Scattered light just outside the limb.
                const float halo =
                    std::exp(-(distance - 1) * s.radius / (s.radius * 0.018f + 1.5f));
                canvas.At(x, y) =
                    canvas.At(x, y) + Color{0.25f, 0.5f, 1.0f} * (halo * litSide * atmosphere);
                continue;
            }
            // The height of the unit sphere above this pixel, which makes (dx, dy, nz) the surface
            // normal.
            const float nz = std::sqrt(std::max(0.0f, 1 - distance * distance));
            const float lambert = dx * kLight[0] + dy * kLight[1] + nz * kLight[2];
            // Starting at -0.12 carries a little light past the terminator and softens it; beyond
            // that the factor is zero.
            const float day =
                SmoothStep(-0.12f, 0.55f, lambert) * (0.25f + 0.75f * std::max(lambert, 0.0f));
            Color lit = surface(dx, dy, nz) * (1.3f * day);
            // Sunset reddening along the terminator, blue haze toward the lit limb.
            lit = lit * Mix(Color{1.0f, 0.55f, 0.35f}, Color{1, 1, 1},
                            SmoothStep(-0.05f, 0.35f, lambert));
            // nz falls to 0 at the edge, so the haze gathers there: nz = 0.5 gives 0.125, the edge
            // itself 1.
            const float limb = std::pow(1 - nz, 3.0f) * litSide;
            lit = lit + Color{0.3f, 0.55f, 1.0f} * (limb * atmosphere * 1.4f);
            // Smooths the outline by distance in pixels: half a pixel inside the limb covers
            // fully, the limb itself by half.
            const float cover = Clamp01((1 - distance) * s.radius + 0.5f);
            // Mixing rather than adding hides the stars behind the sphere. The small constant
            // keeps the night side just above black.
            canvas.At(x, y) = Mix(canvas.At(x, y), lit + Color{0.002f, 0.002f, 0.004f}, cover);
        }
    }
}

std::uint8_t ToByte(float linear, float dither) {
    const float mapped = 1 - std::exp(-linear * 1.25f);         // soft highlights
    const float display = std::pow(Clamp01(mapped), 1 / 2.2f);  // display gamma
    // The cast cuts off the fraction, so a dither of 0..1 rounds up in proportion: linear 1 maps
    // to about 218.7, which becomes 219 in some 7 of 10 pixels and 218 in the rest.
    return static_cast<std::uint8_t>(std::clamp(display * 255 + dither, 0.0f, 255.0f));
}

std::vector<std::uint8_t> Develop(Canvas& canvas, Random& random) {
    std::vector<std::uint8_t> rgb;
    rgb.reserve(static_cast<std::size_t>(kWidth) * kHeight * 3);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const Color c = canvas.At(x, y);
            // One draw serves all three channels, so they are nudged together rather than each
            // with its own colour noise.
            const float dither = random.Uniform();  // breaks up banding in the smooth clouds
            rgb.push_back(ToByte(c.r, dither));
            rgb.push_back(ToByte(c.g, dither));
            rgb.push_back(ToByte(c.b, dither));
        }
    }
    return rgb;
}

// Baseline JFIF 1.02, density 100 x 100 without unit, YCbCr with every component at full
// resolution, and the Adobe segment that names the colour transform.
bool WriteJpeg(const char* path, const std::vector<std::uint8_t>& rgb) {
    std::FILE* file = std::fopen(path, "wb");
    if (!file) return false;
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // Set before the compressor is created, which may already report errors. The standard handler
    // ends the process on a fatal error, so false comes back only when opening or closing the file
    // fails.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = kWidth;
    info.image_height = kHeight;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // Needs in_color_space and resets the other parameters, so every choice of our own follows it.
    jpeg_set_defaults(&info);
    jpeg_set_colorspace(&info, JCS_YCbCr);
    // Setting the colour space gives luma factors of 2 x 2, which would halve the chroma
    // resolution; with 1 x 1 all components match. It also resets the header flags, so these too
    // are set afterwards.
    info.comp_info[0].h_samp_factor = 1;
    info.comp_info[0].v_samp_factor = 1;
    jpeg_set_quality(&info, kQuality, TRUE);
    info.write_JFIF_header = TRUE;
    info.JFIF_major_version = 1;
    info.JFIF_minor_version = 2;
    info.density_unit = 0;
    info.X_density = 100;
    info.Y_density = 100;
    info.write_Adobe_marker = TRUE;
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // The library takes a non-const row but only reads it. next_scanline advances with each
        // write, and rgb must hold all kWidth * kHeight * 3 bytes.
        JSAMPROW row =
            const_cast<JSAMPROW>(&rgb[static_cast<std::size_t>(info.next_scanline) * kWidth * 3]);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // Closing flushes what is still buffered, so a full disk may show only here.
    return std::fclose(file) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output.jpg>\n", argv[0]);
        return 2;
    }
    Random random(kSeed);
    // Built from left to right, each table taking the next draws of the generator.
    const Noise cloudNoise(random), dustNoise(random), surfaceNoise(random);
    Canvas canvas;
    PaintSky(canvas, cloudNoise);
    PaintNebula(canvas, cloudNoise, dustNoise);
    PaintStars(canvas, random);
    PaintGalaxy(canvas, surfaceNoise, 590, 120);
    PaintSphere(canvas, {905, 255, 24}, 0.3f,
                [&](float nx, float ny, float) { return RockSurface(surfaceNoise, nx, ny); });
    PaintSphere(canvas, {800, 700, 300}, 1.0f, [&](float nx, float ny, float nz) {
        return GiantSurface(surfaceNoise, nx, ny, nz);
    });
    // The picture is developed before WriteJpeg opens the file, with the dither drawn after the
    // stars.
    if (!WriteJpeg(argv[1], Develop(canvas, random))) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
