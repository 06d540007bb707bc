#pragma once
// SlideShow: what a photo strip asks of the slide-show controller it serves (found on the object
// tagged for it): whether the extra view locks the strip, and which slide the strip came to rest on.

namespace vilmora {

class SlideShow {
public:
    virtual ~SlideShow() = default;
    virtual bool stripLocked() const = 0;
    virtual void GetSlideNum(int num) = 0;
};

} // namespace vilmora
