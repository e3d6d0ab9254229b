# An emulated x86-64 machine, for kernels that do not run 32-bit programs. It boots Debian's own
# kernel and sees this machine's files, read-only. Source it after common.sh.

guest_packages=(qemu-system-x86 busybox-static cpio kmod)
guest_folder=$root/build/guest

# Unpacks the kernel and packs the initial RAM disk's fixed part, unless both are there.
prepare_guest() {
    [[ ! -f $guest_folder/.complete ]] || return 0
    rm -rf "$guest_folder"
    mkdir -p "$guest_folder"/{package,ramdisk/{bin,modules,host}}
    (
        cd "$guest_folder"
        as_root apt-get update -qq
        apt-get download -qq -o APT::Sandbox::User=root \
            "$(apt-cache depends linux-image-amd64 | awk '/Depends: linux-image/ { print $2; exit }')"
        dpkg -x linux-image-*.deb package
        mv package/boot/vmlinuz-* kernel

        # The modules are numbered in the order in which they must be loaded.
        local version module count=10
        version=$(basename package/lib/modules/*)
        /sbin/depmod -b package "$version"
        for module in $(/sbin/modprobe -a -d package -S "$version" --show-depends virtio_pci 9pnet_virtio 9p |
            awk '$1 == "insmod" && !seen[$2]++ { print $2 }'); do
            cp "$module" "ramdisk/modules/$((count++)).ko"
        done
        cp /bin/busybox ramdisk/bin/
        rm -rf package linux-image-*.deb
    )
    touch "$guest_folder/.complete"
}

# run_in_guest SECONDS COMMAND...: runs the command as root, shows its output and yields its status.
# What it writes below /tmp, /run and /dev/shm ends with the guest; nothing else can be written.
run_in_guest() {
    local limit=$1 ramdisk=$guest_folder/ramdisk log=$guest_folder/console.log
    shift
    prepare_guest
    cp "$root/scripts/lib/guest-init" "$ramdisk/init"
    printf '%q ' "$@" >"$ramdisk/command"
    echo "$root" >"$ramdisk/project"
    (cd "$ramdisk" && find . | cpio --quiet -o -H newc) >"$guest_folder/ramdisk.cpio"

    # With "-cpu max" the guest's kernel faults.
    timeout --foreground "$limit" qemu-system-x86_64 -accel tcg,thread=multi,tb-size=1024 -cpu Nehalem \
        -smp "$(nproc)" -m 6G -nic none -display none -monitor none -serial stdio -no-reboot \
        -kernel "$guest_folder/kernel" -initrd "$guest_folder/ramdisk.cpio" \
        -append "console=ttyS0 quiet loglevel=0 panic=-1 mitigations=off" \
        -virtfs local,path=/,mount_tag=host,security_model=none,readonly=on,multidevs=remap \
        </dev/null | sed -u 's/\r$//' | tee "$log" || true

    local status
    status=$(sed -n 's/^The guest ends with status \([0-9]*\)\.$/\1/p' "$log")
    [[ -n $status ]] || fail "the guest gave no result within $limit seconds"
    return "$status"
}
