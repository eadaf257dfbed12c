/*
 * Shows a coin text at a random offset and plays one reusable sequence that lifts it, fades it and
 * ends in Return, which hides the indicator and restores the text. SetText stores the drawn height
 * in riseFrom_ and the rise reads it back on each update, so the same sequence serves every use.
 */
#include "ui/indicators/UI_TextCoinGet.h"

#include "engine/random/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

void UI_TextCoinGet::SetText(const std::string& _setText, glm::vec4 _setColor) {
    const float x = engine::Random::Range(-posiRange, posiRange);
    const float y = engine::Random::Range(-posiRange, posiRange);
    tmp_getCoin->transform().SetLocalPosition(glm::vec3(x, y, 0.0f));
    // Must be set before Restart, because the rise starts from this height.
    riseFrom_ = y;
    tmp_getCoin->SetText("<size=75%>$</size>" + _setText);
    tmp_getCoin->SetColor(_setColor);
    if (!seq.IsActive()) BuildSequence();
    object().SetActive(true);
    seq.Restart();
}

void UI_TextCoinGet::BuildSequence() {
    engine::Ref<engine::UiText> text = tmp_getCoin;
    engine::Ref<UI_TextCoinGet> self(this);
    seq = engine::Tweens::NewSequence();
    // The rise runs over its own 0..1 progress from the y drawn at each use: a restart writes back the
    // progress captured at the first use (0), not that use's height.
    seq.Append(engine::Tweens::To<float>([] { return 0.0f; },
                                         [text, self](float t) {
                                             if (!text || !self) return;
                                             glm::vec3 p = text->transform().localPosition();
                                             // From a drawn y of -10, t = 0.5 gives -10 + 60 * 0.5
                                             // = 20, and t = 1 gives kRiseTo from any start.
                                             p.y = self->riseFrom_ + (kRiseTo - self->riseFrom_) * t;
                                             text->transform().SetLocalPosition(p);
                                         },
                                         1.0f, 0.75f)
                   .SetEase(engine::Ease::OutSine));
    // Runs beside the rise: 0.6 s of delay and 0.15 s of fade end at 0.75 s, together with it.
    seq.Join(engine::Tweens::To<float>([text] { return text ? text->alpha() : 0.0f; },
                                       [text](float a) {
                                           if (text) text->SetAlpha(a);
                                       },
                                       0.0f, 0.15f)
                 .SetDelay(0.6f)
                 .OnComplete([self] {
                     if (self) self->Return();
                 }));
    // Without auto-kill the finished sequence stays available for the next Restart.
    seq.SetAutoKill(false).SetLink(object().Watch()).Pause();
}

void UI_TextCoinGet::Return() {
    target.Reset();
    object().SetActive(false);
    tmp_getCoin->transform().SetLocalPosition(glm::vec3(0.0f));
    tmp_getCoin->SetAlpha(1.0f);
}
