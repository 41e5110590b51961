import { homeCards } from "./menuCards";
import { MenuCards } from "./MenuCards";

export function HomeScreen() {
  return (
    <div class="menu-page">
      <div class="menu-page-inner">
        <header class="brand-header">
          <img src="/images/karen_flag.png" alt="Velmora Typing Tutor" width={1200} height={698} loading="lazy" />
          <h1 class="brand-title">Velmora Typing Tutor</h1>
          <p class="brand-subtitle">West Pwo-Karen Unicode</p>
          <p class="brand-subtitle">Master Velmora Unicode typing with structured lessons and fun games</p>
        </header>
        <MenuCards cards={homeCards} />
      </div>
    </div>
  );
}
