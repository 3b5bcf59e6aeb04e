"""Checks maps.json: names and order, simple paths, regions that do not overlap, cities placed.

Every path needs at least 3 points, no repeated consecutive point (the last against the first as
well) and no self-intersection. Regions of one map must not overlap: no two edges of different
regions cross, and no sample point lies inside two regions (points within a small tolerance of a
border are not sampled). Borders are shared point for point: a region's point near another
region's border is one of that region's points, and in 中国地理 the edges not shared by two
regions form one outline plus the islands (no gaps); Asia and Europe share their border. The
inset's island paths lie in its box. Every city lies inside exactly one region of 中国地理 or the
inset, and the known cities lie in the region their province belongs to.

Run: python3 check_maps.py [maps.json]   prints OK, or the faults and exits 1.
"""
import json
import os
import sys

CHINA_NAMES = ["1-东北", "2-华北", "3-西北", "4-华东", "5-华中", "6-华南", "7-西南"]
WORLD_NAMES = ["1-亚洲", "2-欧洲", "3-非洲", "4-北美洲", "5-南美洲", "6-大洋洲", "7-南极洲"]
TOL = 1e-6          # degrees: how close counts as "on the border"
SAMPLE_CLEAR = 0.02  # degrees: sample points nearer a border than this are skipped

# The region each known city's province belongs to.
CITY_REGIONS = {
    "1-东北": "沈阳 哈尔滨 长春",
    "2-华北": "北京 天津 大同 太原 呼和浩特 邯郸 承德 秦皇岛 山海关",
    "3-西北": "西安 咸阳 敦煌 兰州 银川 西宁 延安 喀什 乌鲁木齐 吐鲁番 张掖 酒泉",
    "4-华东": "杭州 南京 扬州 泉州 曲阜 苏州 上海 台北 福州 济南 南昌 合肥 亳州 宁波 临淄 无锡 嘉兴 "
              "徐州 淮安 景德镇 青岛 烟台 厦门",
    "5-华中": "洛阳 开封 安阳 武汉 长沙 郑州 襄阳 荆州 赤壁 商丘",
    "6-华南": "广州 桂林 南宁 海口 香港 澳门 汕头 深圳 珠海 湛江 三亚",
    "7-西南": "成都 拉萨 昆明 重庆 贵阳 遵义 大理 丽江 日喀则",
}


def cross(o, a, b):
    return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])


def on_segment(p, a, b):
    if abs(cross(a, b, p)) > TOL * max(1.0, abs(b[0] - a[0]) + abs(b[1] - a[1])):
        return False
    return (min(a[0], b[0]) - TOL <= p[0] <= max(a[0], b[0]) + TOL
            and min(a[1], b[1]) - TOL <= p[1] <= max(a[1], b[1]) + TOL)


def segments_touch(a, b, c, d):
    """True when segments ab and cd share any point."""
    d1, d2 = cross(c, d, a), cross(c, d, b)
    d3, d4 = cross(a, b, c), cross(a, b, d)
    if ((d1 > 0 > d2) or (d1 < 0 < d2)) and ((d3 > 0 > d4) or (d3 < 0 < d4)):
        return True
    return on_segment(a, c, d) or on_segment(b, c, d) or on_segment(c, a, b) or on_segment(d, a, b)


def segments_cross(a, b, c, d):
    """True when segments ab and cd cross properly (each strictly splits the other)."""
    d1, d2 = cross(c, d, a), cross(c, d, b)
    d3, d4 = cross(a, b, c), cross(a, b, d)
    eps = TOL
    return (((d1 > eps and d2 < -eps) or (d1 < -eps and d2 > eps))
            and ((d3 > eps and d4 < -eps) or (d3 < -eps and d4 > eps)))


def edges(path):
    n = len(path)
    return [(path[i], path[(i + 1) % n]) for i in range(n)]


def inside(p, path):
    """Even-odd test; points on the border count as outside."""
    x, y = p
    result = False
    n = len(path)
    for i in range(n):
        a, b = path[i], path[(i + 1) % n]
        if (a[1] > y) != (b[1] > y):
            xs = a[0] + (y - a[1]) * (b[0] - a[0]) / (b[1] - a[1])
            if xs > x:
                result = not result
    return result


def dist_to_segment(p, a, b):
    ax, ay = b[0] - a[0], b[1] - a[1]
    l2 = ax * ax + ay * ay
    t = 0.0 if l2 == 0 else max(0.0, min(1.0, ((p[0] - a[0]) * ax + (p[1] - a[1]) * ay) / l2))
    dx, dy = a[0] + t * ax - p[0], a[1] + t * ay - p[1]
    return (dx * dx + dy * dy) ** 0.5


def in_region(p, region):
    return any(inside(p, path) for path in region["paths"])


def check_path(label, path, faults, lon_range=(-180, 180), lat_range=(-90, 90)):
    if not isinstance(path, list) or len(path) < 3:
        faults.append(f"{label}: fewer than 3 points")
        return False
    for q in path:
        if (not isinstance(q, list) or len(q) != 2
                or not all(isinstance(v, (int, float)) for v in q)):
            faults.append(f"{label}: bad point {q!r}")
            return False
        if not (lon_range[0] <= q[0] <= lon_range[1] and lat_range[0] <= q[1] <= lat_range[1]):
            faults.append(f"{label}: point {q} out of range")
    n = len(path)
    for i in range(n):
        if path[i] == path[(i + 1) % n]:
            which = "last and first" if i == n - 1 else f"{i} and {i + 1}"
            faults.append(f"{label}: repeated point {path[i]} at {which}")
    es = edges(path)
    for i in range(n):
        for j in range(i + 1, n):
            if j == i + 1 or (i == 0 and j == n - 1):
                a, b = es[i]
                c, d = es[j]
                # neighbours share one end; they must not fold back over each other
                shared = b if j == i + 1 else a
                other1 = a if j == i + 1 else b
                other2 = d if j == i + 1 else c
                if on_segment(other2, *es[i]) and other2 != shared:
                    faults.append(f"{label}: edges {i} and {j} fold back at {shared}")
                elif on_segment(other1, *es[j]) and other1 != shared:
                    faults.append(f"{label}: edges {i} and {j} fold back at {shared}")
                continue
            if segments_touch(*es[i], *es[j]):
                faults.append(f"{label}: edges {i} {es[i]} and {j} {es[j]} meet")
    area = sum(cross((0, 0), a, b) for a, b in es) / 2
    if abs(area) < TOL:
        faults.append(f"{label}: no area")
    return True


def check_overlaps(map_name, regions, faults, step):
    paths = [(r["name"], p) for r in regions for p in r["paths"]]
    # edges of different regions crossing
    for i in range(len(paths)):
        for j in range(i + 1, len(paths)):
            (na, pa), (nb, pb) = paths[i], paths[j]
            if na == nb:
                continue
            for a, b in edges(pa):
                for c, d in edges(pb):
                    if segments_cross(a, b, c, d):
                        faults.append(f"{map_name}: {na} and {nb} cross at {a}-{b} / {c}-{d}")
    # sample points inside two regions
    xs = [q[0] for _, p in paths for q in p]
    ys = [q[1] for _, p in paths for q in p]
    all_edges = [e for _, p in paths for e in edges(p)]
    reported = set()
    y = min(ys) + step / 2
    while y < max(ys):
        x = min(xs) + step / 2
        while x < max(xs):
            p = (x, y)
            hits = [r["name"] for r in regions if in_region(p, r)]
            if len(hits) > 1 and all(dist_to_segment(p, a, b) > SAMPLE_CLEAR for a, b in all_edges):
                key = tuple(hits)
                if key not in reported:
                    reported.add(key)
                    faults.append(f"{map_name}: {' and '.join(hits)} overlap near ({x:.2f}, {y:.2f})")
            x += step
        y += step


def check_borders_meet(map_name, regions, faults):
    """Neighbouring regions meet exactly: the edges not shared (reversed) with another region
    form one outline for the mainland plus the islands, so no gap or sliver hides between two
    regions. Returns which regions share a border."""
    owner = {}
    for r in regions:
        for path in r["paths"]:
            for a, b in edges(path):
                owner[(tuple(a), tuple(b))] = r["name"]
    parent = {}

    def find(v):
        while parent.setdefault(v, v) != v:
            parent[v] = parent[parent[v]]
            v = parent[v]
        return v

    islands = 0
    neighbours = set()
    for r in regions:
        for path in r["paths"]:
            shared_any = False
            for a, b in edges(path):
                other = owner.get((tuple(b), tuple(a)))
                if other is not None and other != r["name"]:
                    shared_any = True
                    neighbours.add(tuple(sorted((r["name"], other))))
                else:
                    parent[find(tuple(a))] = find(tuple(b))
            if not shared_any:
                islands += 1
    loops = len({find(v) for v in parent})
    if loops != islands + 1:
        faults.append(f"{map_name}: the unshared edges form {loops} outlines, expected "
                      f"{islands + 1} (one mainland and {islands} islands): regions do not "
                      f"meet exactly somewhere")
    return neighbours


def check_near_misses(map_name, regions, faults, near=0.05):
    """A vertex of one region close to another region's border must be one of its vertices:
    borders are shared point for point, never nearly."""
    for ra in regions:
        verts = {tuple(q) for p in ra["paths"] for q in p}
        for rb in regions:
            if rb is ra:
                continue
            others = {tuple(q) for p in rb["paths"] for q in p}
            for v in sorted(verts - others):
                for p in rb["paths"]:
                    if any(dist_to_segment(v, a, b) < near for a, b in edges(p)):
                        faults.append(f"{map_name}: {ra['name']} point {list(v)} lies on or near "
                                      f"the border of {rb['name']} without being its point")
                        break


def check(data):
    faults = []
    china = data.get("中国地理", {})
    world = data.get("世界地理", {})
    cities = data.get("cities", {})
    for map_name, m, names in (("中国地理", china, CHINA_NAMES), ("世界地理", world, WORLD_NAMES)):
        regions = m.get("regions", [])
        got = [r.get("name") for r in regions]
        if got != names:
            faults.append(f"{map_name}: regions {got}, expected {names}")
        good = True
        for r in regions:
            if not r.get("paths"):
                faults.append(f"{map_name} {r.get('name')}: no paths")
                good = False
            for k, path in enumerate(r.get("paths", [])):
                good = check_path(f"{map_name} {r.get('name')} path {k}", path, faults) and good
        if good:
            check_overlaps(map_name, regions, faults, 0.25 if map_name == "中国地理" else 1.0)
            check_near_misses(map_name, regions, faults)
            if map_name == "中国地理":
                check_borders_meet(map_name, regions, faults)
            else:
                owner = {(tuple(a), tuple(b)) for r in regions if r["name"] == "1-亚洲"
                         for p in r["paths"] for a, b in edges(p)}
                shared = sum(1 for r in regions if r["name"] == "2-欧洲" for p in r["paths"]
                             for a, b in edges(p) if (tuple(b), tuple(a)) in owner)
                if shared < 3:
                    faults.append(f"世界地理: 1-亚洲 and 2-欧洲 share {shared} border edges, "
                                  f"expected the Ural border")

    inset = china.get("inset", {})
    box = inset.get("box")
    if inset.get("name") != "南海诸岛":
        faults.append(f"中国地理 inset: name {inset.get('name')!r}")
    if not (isinstance(box, list) and len(box) == 4 and box[0] < box[2] and box[1] < box[3]):
        faults.append(f"中国地理 inset: bad box {box!r}")
        box = None
    inset_paths = inset.get("paths", [])
    if not inset_paths:
        faults.append("中国地理 inset: no paths")
    for k, path in enumerate(inset_paths):
        if check_path(f"中国地理 inset path {k}", path, faults) and box:
            for q in path:
                if not (box[0] <= q[0] <= box[2] and box[1] <= q[1] <= box[3]):
                    faults.append(f"中国地理 inset path {k}: {q} outside the box")

    regions = china.get("regions", [])
    expected = {c: r for r, names in CITY_REGIONS.items() for c in names.split()}
    for c in expected:
        if c not in cities:
            faults.append(f"cities: {c} missing")
    for c, p in cities.items():
        if not (isinstance(p, list) and len(p) == 2):
            faults.append(f"cities: {c} bad point {p!r}")
            continue
        hits = [r["name"] for r in regions if in_region(p, r)]
        hits += ["南海诸岛" for path in inset_paths if inside(p, path)]
        if len(hits) != 1:
            faults.append(f"cities: {c} {p} inside {hits or 'no region'}")
        elif c in expected and hits[0] != expected[c]:
            faults.append(f"cities: {c} {p} inside {hits[0]}, belongs to {expected[c]}")
    return faults


def main():
    path = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "maps.json")
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    faults = check(data)
    if faults:
        for line in faults:
            print(line)
        sys.exit(1)
    print("OK")


if __name__ == "__main__":
    main()
