const outline = "#7c2d12";
const sidePetal = "M10 17C7 14 7.5 9 10 6c2.5 3 3 8 0 11Z";

/** The small three-petalled flower beside the version line. */
export function FlowerEmblem() {
  return (
    <svg width="20" height="20" viewBox="0 0 20 20" aria-hidden="true" focusable="false">
      <g fill="#c026d3" stroke={outline} stroke-width="0.7" stroke-linejoin="round">
        <path d={sidePetal} transform="rotate(-50 10 17)" />
        <path d={sidePetal} transform="rotate(50 10 17)" />
        <path d="M10 17C6.2 13 6.6 6.5 10 2.6c3.4 3.9 3.8 10.4 0 14.4Z" />
      </g>
      <path d="M8.6 4.3 10 2.6l1.4 1.7c-.9.6-1.9.6-2.8 0Z" fill="#4c1d95" />
      <circle cx="10" cy="15.2" r="2.1" fill="#a21caf" stroke={outline} stroke-width="0.6" />
    </svg>
  );
}
