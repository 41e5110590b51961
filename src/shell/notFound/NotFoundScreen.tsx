import "./notFound.css";

/** The standard not-found view: the status and one line, in the system's plain look. */
export function NotFoundScreen() {
  return (
    <div class="not-found-page">
      <div>
        <h1 class="not-found-status">404</h1>
        <div class="not-found-message">
          <h2>This page could not be found.</h2>
        </div>
      </div>
    </div>
  );
}
