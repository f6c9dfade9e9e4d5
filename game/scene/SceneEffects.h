#pragma once

class CAtEffectPlayer;
class CSmBullet;

// The effects and bullet figures of the scene's figures, which come and go
// every frame of a fight, are made once and played again and again.

// A built, stopped player of the effect from the scene's effect pool (a new
// one while there is no scene), for the caller to add to a parent and play
// once; null when the effect cannot be built.
CAtEffectPlayer* TakeSceneEffect(int effectId);
// A bullet figure as CSmBullet::create makes it, from the scene's bullet pool
// (a new one while there is no scene).
CSmBullet* TakeSceneBullet();
