import tarvex
from distributed import Client, LocalCluster


def main():
    pile = tarvex.Problem.read("examples/soft_clay_free_head_us.dat")
    study = tarvex.sweep(pile, shear=[5000.0, 10000.0, 15000.0, 20000.0])
    # Two worker processes on this machine; on a cluster, give Client the scheduler's address instead.
    with LocalCluster(n_workers=2, threads_per_worker=1, dashboard_address=None) as cluster, Client(cluster) as client:
        table = tarvex.run_many(study, client=client, timeout=600)
    print(table[["shear", "head_deflection_in", "max_moment_in_lb"]].to_string(index=False))
    print(f"{table.error.isna().sum()} of {len(table)} analyses ended normally")


# Every Dask worker process starts by importing this script: without the guard,
# each would run the whole study again.
if __name__ == "__main__":
    main()
