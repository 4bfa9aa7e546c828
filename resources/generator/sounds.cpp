#include "sounds.h"

#include "random.h"
#include "wavefile.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kRate = kWaveSampleRate;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

using Signal = std::vector<double>;

Signal silence(double seconds) { return Signal(static_cast<std::size_t>(seconds * kRate), 0.0); }

// A decaying sine added from `start` on; stops once it is far below hearing.
void addPartial(Signal &out, double start, double frequency, double amplitude, double decaySeconds,
                double phase = 0.0)
{
    if (frequency >= kRate * 0.45)
        return;
    const auto first = static_cast<std::size_t>(start * kRate);
    const double step = kTwoPi * frequency / kRate;
    const double fall = std::exp(-1.0 / (decaySeconds * kRate));
    double envelope = amplitude;
    for (std::size_t i = first; i < out.size() && envelope > 1e-5; ++i) {
        out[i] += envelope * std::sin(phase + step * static_cast<double>(i - first));
        envelope *= fall;
    }
}

// A few milliseconds of soft noise: the touch of the striker.
void addStrike(Signal &out, double start, double amplitude, double brightness, Random &random)
{
    const auto first = static_cast<std::size_t>(start * kRate);
    const auto length = static_cast<std::size_t>(0.006 * kRate);
    double smooth = 0.0;
    for (std::size_t i = 0; i < length && first + i < out.size(); ++i) {
        smooth += brightness * (random.uniform(-1.0, 1.0) - smooth);
        const double envelope = 1.0 - static_cast<double>(i) / length;
        out[first + i] += amplitude * envelope * envelope * smooth;
    }
}

// Two-pole low-pass (Butterworth-like) run over the signal in place.
void lowPass(Signal &signal, double cutoff)
{
    const double w = std::tan(std::numbers::pi * cutoff / kRate);
    const double q = std::numbers::sqrt2 / 2.0;
    const double norm = 1.0 / (1.0 + w / q + w * w);
    const double b0 = w * w * norm;
    const double a1 = 2.0 * (w * w - 1.0) * norm;
    const double a2 = (1.0 - w / q + w * w) * norm;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (double &s : signal) {
        const double y = b0 * s + 2.0 * b0 * x1 + b0 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = s;
        y2 = y1;
        y1 = y;
        s = y;
    }
}

// Removes any offset, brings the loudest sample to a safe level, and fades both ends so the file
// starts and ends on silence.
std::vector<float> finish(Signal signal, double fadeOutSeconds)
{
    // One-pole high-pass at about 20 Hz against a drifting offset.
    const double r = 1.0 - kTwoPi * 20.0 / kRate;
    double previousIn = 0.0;
    double previousOut = 0.0;
    for (double &s : signal) {
        const double out = s - previousIn + r * previousOut;
        previousIn = s;
        previousOut = out;
        s = out;
    }

    const std::size_t fadeIn = static_cast<std::size_t>(0.003 * kRate);
    const std::size_t fadeOut = std::min(signal.size(), static_cast<std::size_t>(fadeOutSeconds * kRate));
    for (std::size_t i = 0; i < fadeIn && i < signal.size(); ++i)
        signal[i] *= static_cast<double>(i) / fadeIn;
    for (std::size_t i = 0; i < fadeOut; ++i) {
        const double t = static_cast<double>(i) / fadeOut;
        signal[signal.size() - fadeOut + i] *= 0.5 + 0.5 * std::cos(std::numbers::pi * t);
    }

    double peak = 1e-9;
    for (double s : signal)
        peak = std::max(peak, std::abs(s));
    const double gain = 0.85 / peak;
    std::vector<float> out(signal.size());
    std::transform(signal.begin(), signal.end(), out.begin(), [gain](double s) { return static_cast<float>(s * gain); });
    if (!out.empty())
        out.back() = 0.0f;
    return out;
}

// ---- plucked strings ------------------------------------------------------------------------

// A plucked string by the delay-line method: a burst of noise circulates through a delay as long
// as one period, losing a little of its brightness on every pass. An all-pass stage supplies the
// fraction of a sample that the delay cannot, so the strings are in tune.
void addPluck(Signal &out, double start, double frequency, double amplitude, Random &random,
              double sustain = 0.996, double brightness = 0.5)
{
    const double period = kRate / frequency - 0.5; // the averaging filter adds half a sample
    auto delay = static_cast<std::size_t>(std::floor(period - 0.1));
    const double fraction = period - static_cast<double>(delay);
    const double allpass = (1.0 - fraction) / (1.0 + fraction);

    // The initial shape: noise softened by a one-pole filter, minus a copy a fifth of the string
    // further on (plucking away from the middle), for a rounder, harp-like tone.
    std::vector<double> excitation(delay);
    double smooth = 0.0;
    for (double &e : excitation) {
        smooth += brightness * (random.uniform(-1.0, 1.0) - smooth);
        e = smooth;
    }
    std::vector<double> line(delay);
    const std::size_t pluckOffset = std::max<std::size_t>(1, delay / 5);
    for (std::size_t i = 0; i < delay; ++i)
        line[i] = excitation[i] - excitation[(i + pluckOffset) % delay];

    const auto first = static_cast<std::size_t>(start * kRate);
    std::size_t index = 0;
    double previous = 0.0;
    double allpassIn = 0.0;
    double allpassOut = 0.0;
    double level = 1.0;
    for (std::size_t i = first; i < out.size() && level > 1e-4; ++i) {
        const double current = line[index];
        const double averaged = sustain * 0.5 * (current + previous);
        previous = current;
        const double tuned = allpass * averaged + allpassIn - allpass * allpassOut;
        allpassIn = averaged;
        allpassOut = tuned;
        line[index] = tuned;
        index = (index + 1) % delay;
        out[i] += amplitude * current;
        if ((i - first) % 256 == 0) {
            level = 0.0;
            for (double v : line)
                level = std::max(level, std::abs(v));
        }
    }
}

double noteFrequency(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

} // namespace

std::vector<float> makeWindChimes()
{
    Random random(5001);
    Signal out = silence(3.8);
    // Tubes tuned to a pentatonic scale; a free bar's overtones stand at 2.756 and 5.404 times
    // the fundamental, which gives chimes their bright, unresolved ring.
    const double tubes[] = {1046.5, 1174.7, 1318.5, 1568.0, 1760.0, 2093.0};
    const double overtones[] = {1.0, 2.756, 5.404};
    const double overtoneLevels[] = {1.0, 0.45, 0.2};
    const double overtoneDecays[] = {1.1, 0.45, 0.18};

    double time = 0.02;
    int previousTube = -1;
    for (int strike = 0; strike < 9 && time < 2.5; ++strike) {
        int tube = random.integer(0, 5);
        if (tube == previousTube)
            tube = (tube + 2) % 6;
        previousTube = tube;
        const double velocity = random.uniform(0.45, 1.0);
        for (int k = 0; k < 3; ++k) {
            const double f = tubes[tube] * overtones[k];
            const double level = velocity * overtoneLevels[k];
            addPartial(out, time, f, level, overtoneDecays[k], random.uniform(0.0, kTwoPi));
            // A slightly mistuned twin makes the tube shimmer.
            addPartial(out, time, f * 1.0012, level * 0.3, overtoneDecays[k], random.uniform(0.0, kTwoPi));
        }
        addStrike(out, time, 0.25 * velocity, 0.6, random);
        time += random.uniform(0.14, 0.42);
    }
    return finish(std::move(out), 0.6);
}

std::vector<float> makeBell()
{
    Random random(5002);
    Signal out = silence(3.9);
    // A bell's partials: hum, prime, minor third, fifth, nominal and the bright upper ones,
    // each dying at its own pace; the low ones linger.
    struct Partial {
        double ratio, level, decay;
    };
    const Partial partials[] = {
        {0.5, 0.35, 1.9},  {1.0, 0.55, 1.5},  {1.183, 0.45, 1.2}, {1.506, 0.22, 1.0},
        {2.0, 0.6, 1.0},   {2.514, 0.25, 0.6}, {2.662, 0.2, 0.55}, {3.011, 0.16, 0.45},
        {4.166, 0.12, 0.3}, {5.433, 0.08, 0.2},
    };
    constexpr double prime = 392.0;
    for (const Partial &p : partials) {
        const double f = prime * p.ratio;
        addPartial(out, 0.0, f, p.level, p.decay, random.uniform(0.0, kTwoPi));
        // Bells are never perfectly round: each partial has a close twin, and the two beat slowly.
        addPartial(out, 0.0, f + random.uniform(0.6, 1.6), p.level * 0.4, p.decay, random.uniform(0.0, kTwoPi));
    }
    addStrike(out, 0.0, 0.5, 0.5, random);
    return finish(std::move(out), 0.7);
}

std::vector<float> makeHarpArpeggio()
{
    Random random(5003);
    Signal out = silence(3.3);
    // C major with an added ninth, rising over two octaves.
    const int notes[] = {-21, -17, -14, -9, -7, -5, -2, 3};
    double time = 0.01;
    for (int note : notes) {
        addPluck(out, time, noteFrequency(note), random.uniform(0.8, 1.0), random, 0.997, 0.45);
        time += 0.13;
    }
    return finish(std::move(out), 0.6);
}

std::vector<float> makeHarpFigure()
{
    Random random(5004);
    Signal out = silence(3.2);
    // A quick fall down an A minor pentatonic scale…
    const int run[] = {12, 10, 7, 5, 3, 0, -2, -5};
    double time = 0.01;
    for (int note : run) {
        addPluck(out, time, noteFrequency(note), random.uniform(0.6, 0.8), random, 0.995, 0.5);
        time += 0.075;
    }
    // …that settles on a low chord, its strings swept from the bottom.
    time += 0.12;
    const int chord[] = {-24, -17, -12, -9};
    for (int note : chord) {
        addPluck(out, time, noteFrequency(note), 0.9, random, 0.998, 0.4);
        time += 0.035;
    }
    return finish(std::move(out), 0.6);
}

std::vector<float> makeThunder()
{
    Random random(5005);
    Signal out = silence(3.9);
    const std::size_t n = out.size();

    // The rumble: deep noise (each sample a little step from the last) whose loudness swells and
    // ebbs as the sound of the strike reaches us from farther parts of its path.
    Signal rumble(n);
    double walk = 0.0;
    for (double &s : rumble) {
        walk = 0.985 * walk + random.uniform(-1.0, 1.0);
        s = walk;
    }
    lowPass(rumble, 260.0);
    lowPass(rumble, 260.0);

    struct Roll {
        double at, width, level;
    };
    const Roll rolls[] = {{0.35, 0.25, 1.0}, {0.9, 0.35, 0.8}, {1.55, 0.4, 0.65}, {2.3, 0.5, 0.4}, {3.0, 0.5, 0.22}};
    Signal flutter(n);
    double slow = 0.0;
    for (double &f : flutter) {
        slow += 0.002 * (random.uniform(-1.0, 1.0) - slow);
        f = slow;
    }
    double flutterPeak = 1e-9;
    for (double f : flutter)
        flutterPeak = std::max(flutterPeak, std::abs(f));

    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        double envelope = 0.0;
        for (const Roll &roll : rolls) {
            const double d = (t - roll.at) / roll.width;
            envelope += roll.level * std::exp(-d * d);
        }
        envelope *= 1.0 - std::exp(-t / 0.08); // the rumble builds from nothing
        envelope *= 0.75 + 0.25 * flutter[i] / flutterPeak;
        out[i] = envelope * rumble[i];
    }

    // The crack: a short, bright burst at the start, softened by the distance.
    Signal crack(n, 0.0);
    const auto crackStart = static_cast<std::size_t>(0.12 * kRate);
    for (std::size_t i = crackStart; i < n; ++i) {
        const double t = static_cast<double>(i - crackStart) / kRate;
        const double envelope = (1.0 - std::exp(-t / 0.004)) * std::exp(-t / 0.09);
        if (envelope < 1e-4 && t > 0.1)
            break;
        crack[i] = envelope * random.uniform(-1.0, 1.0);
    }
    lowPass(crack, 1600.0);

    double rumblePeak = 1e-9;
    double crackPeak = 1e-9;
    for (std::size_t i = 0; i < n; ++i) {
        rumblePeak = std::max(rumblePeak, std::abs(out[i]));
        crackPeak = std::max(crackPeak, std::abs(crack[i]));
    }
    for (std::size_t i = 0; i < n; ++i)
        out[i] = out[i] / rumblePeak + 0.55 * crack[i] / crackPeak;
    return finish(std::move(out), 0.8);
}
