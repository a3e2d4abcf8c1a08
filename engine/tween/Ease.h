#pragma once

namespace cs {

enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    OutBounce, OutElastic,
};

// Maps progress t in [0, 1] to eased progress (0 at 0, 1 at 1).
float evaluate(Ease ease, float t);

}  // namespace cs
